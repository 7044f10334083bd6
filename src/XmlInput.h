#ifndef TARNKV_XMLINPUT_H
#define TARNKV_XMLINPUT_H

#include "LineAlignedDevice.h"
#include "SourceFile.h"

#include <QString>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

namespace Velmora::Tarn::Kv {

// One XML file as every reader of the library reads it: a regular file
// opened without text mode (openReadableFile()), or the content held for it,
// handed to the stream reader in line-aligned reads, with the text that its
// type declaration may expand to bounded, and no exception let out of the
// reading.
class XmlInput
{
public:
    explicit XmlInput(const SourceFile& file);

    // Empty when the file is open; else why it could not be opened.
    const QString& openError() const;

    // Has read take the reader over the whole document, once; true when the
    // reader holds no error afterwards. A document past the expansion bound
    // fails before any of it is read, and an exception out of read (memory
    // running out) ends as an error of the reader.
    bool read(const std::function<void(QXmlStreamReader&)>& read);

    const QXmlStreamReader& reader() const;

private:
    SourceDevice m_source;
    std::unique_ptr<LineAlignedDevice> m_lines;
    QXmlStreamReader m_reader;
};

} // namespace Velmora::Tarn::Kv

#endif
