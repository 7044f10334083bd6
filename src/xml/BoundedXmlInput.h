#ifndef TARNKV_BOUNDEDXMLINPUT_H
#define TARNKV_BOUNDEDXMLINPUT_H

#include "LineAlignedDevice.h"
#include "common/AutotestExport.h"
#include "file/SourceFile.h"

#include <QBuffer>
#include <QString>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

namespace Velmora::Tarn::Kv {

// One XML file as every reader of the library reads it, bounded: a regular file
// opened without text mode (openRegularFile()), or the content held for it,
// handed to the stream reader in line-aligned reads, checked first for what
// the reader would let grow (checkDocument()), and no exception let out of
// the reading. kvtool reads a Qt Linguist file this way too.
class TARNKV_INTERNAL_EXPORT BoundedXmlInput
{
public:
    explicit BoundedXmlInput(const SourceFile& file);
    ~BoundedXmlInput();

    // Empty when the file is open; else why it could not be opened.
    const QString& openError() const;

    // Has read take the reader over the whole document, once; true when the
    // reader holds no error afterwards. A document past the expansion bound
    // fails before any of it is read. One that holds what the readers do not
    // take (a start tag with too many attributes, a parameter entity
    // reference) is read up to where that starts, and fails there with its
    // own error when the reading gets so far. An exception out of read
    // (memory running out) ends as an error of the reader.
    bool read(const std::function<void(QXmlStreamReader&)>& read);

    const QXmlStreamReader& reader() const;

private:
    // The source's device, or its bytes in memory when it is a small file.
    QIODevice& readDevice();

    SourceDevice m_source;
    QBuffer m_wholeFile;
    std::unique_ptr<LineAlignedDevice> m_lines;
    QXmlStreamReader m_reader;
};

} // namespace Velmora::Tarn::Kv

#endif
