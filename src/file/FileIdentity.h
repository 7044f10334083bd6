#ifndef TARNKV_FILEIDENTITY_H
#define TARNKV_FILEIDENTITY_H

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace Velmora::Tarn::Kv {

// What makes a file the user's file besides its content: its owner, group,
// mode and extended attributes (access control lists among them), and the
// names it has. A file that replaces another takes over the first four. A
// file whose owner and group the process cannot give, or that would lose a
// name, is not replaced at all but written in place (see AtomicFile).
class FileIdentity
{
public:
    // The file at path, symbolic links followed; none when there is no such file.
    static FileIdentity of(const QString& path);

    bool exists() const { return m_exists; }
    bool isRegularFile() const { return m_exists && S_ISREG(m_status.st_mode); }
    bool isPipe() const { return m_exists && S_ISFIFO(m_status.st_mode); }
    // Whether another name (a hard link) leads to this file too.
    bool hasOtherNames() const { return m_exists && m_status.st_nlink > 1; }
    // Whether the process may rename another file over this one, in the
    // directory that holds it: a sticky directory lets only the owner of the
    // file or of the directory do that. Root may too, but is not counted:
    // root saving another user's file there writes it in place.
    bool mayBeReplacedIn(const FileIdentity& directory) const;

    // Gives the open file fd this file's owner and group; false when the
    // process may not (only root gives a file to another user, only a
    // member of the group gives it that group).
    bool giveOwnerTo(int fd) const;
    // Gives the open file fd this file's mode and extended attributes; call
    // it after giveOwnerTo, since a change of owner clears the set-id bits.
    // Attributes that the file system does not keep, or that the process may
    // not set, are left out. False, with error set, when the mode or an
    // attribute could not be given.
    bool giveModeAndAttributesTo(int fd, QString& error) const;

private:
    bool giveAttributesTo(int fd, QString& error) const;

    QByteArray m_path;
    bool m_exists = false;
    struct stat m_status
    {};
};

} // namespace Velmora::Tarn::Kv

#endif
