#ifndef TARNKV_FILEIDENTITY_H
#define TARNKV_FILEIDENTITY_H

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace Velmora::Tarn::Kv {

// What makes a file the user's file besides its content: its owner, group,
// mode and extended attributes (access control lists among them). A file
// that replaces another takes them over, as far as the process may give them.
class FileIdentity
{
public:
    // The file at path, symbolic links followed; none when there is no such file.
    static FileIdentity of(const QString& path);

    bool exists() const { return m_exists; }
    bool isRegularFile() const { return m_exists && S_ISREG(m_status.st_mode); }
    // Whether the open file fd is this very file rather than another one.
    bool isOpenAs(int fd) const;

    // Gives the open file fd this identity. Where only root may give it the
    // owner, or the process is no member of the group, the file stays the
    // saver's and loses the rights that would now go to someone else: the
    // set-user-id bit with the owner, the group's rights and the
    // set-group-id bit with the group. The mode is never wider than before.
    // Attributes that the file system does not keep, or that the process may
    // not set, are left out. False, with error set, when the mode or an
    // attribute could not be given.
    bool giveTo(int fd, QString& error) const;

private:
    bool giveAttributesTo(int fd, QString& error) const;

    QByteArray m_path;
    bool m_exists = false;
    struct stat m_status {};
};

} // namespace Velmora::Tarn::Kv

#endif
