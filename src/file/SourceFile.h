#ifndef TARNKV_SOURCEFILE_H
#define TARNKV_SOURCEFILE_H

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>

#include <optional>

namespace Velmora::Tarn::Kv {

// A file as a reader takes it: by its name, its bytes read from the disk; or,
// with content, those bytes under that name, as a tool holds the text of a
// file that an editor has open and not saved. Both are read alike, and the
// messages name both by the name.
struct SourceFile
{
    // A file read from the disk: every reader takes its file name as one.
    SourceFile(const QString& fileName)
        : name(fileName)
    {
    }

    SourceFile(const QString& fileName, const QByteArray& bytes)
        : name(fileName)
        , content(bytes)
    {
    }

    QString name;
    std::optional<QByteArray> content;
};

// The files whose bytes a reader of a whole directory takes from memory in
// place of the disk's, by their clean absolute paths.
using HeldFiles = QHash<QString, QByteArray>;

// A source open for reading from its start: its file opened as
// openRegularFile() opens one, or a buffer over its content.
class SourceDevice
{
public:
    explicit SourceDevice(const SourceFile& source);

    SourceDevice(const SourceDevice&) = delete;
    SourceDevice& operator=(const SourceDevice&) = delete;

    // Empty when the source is open; else why its file could not be opened.
    const QString& openError() const { return m_openError; }
    QIODevice& device();

private:
    QFile m_file;
    QBuffer m_buffer;
    const bool m_held;
    QString m_openError;
};

} // namespace Velmora::Tarn::Kv

#endif
