#include "FileNames.h"

#include <QFile>
#include <QList>

namespace Velmora::Tarn::KvTool {

namespace {

// No character of an encoding Qt reads is longer.
constexpr int LongestCharacter = 4;

// The arguments that are no readable names, the only ones asked about.
QList<QByteArray>& unreadableArguments()
{
    static QList<QByteArray> arguments;
    return arguments;
}

// How many bytes the character at at takes: the fewest that read as text; 0 when none do.
int characterLength(const QByteArray& name, int at)
{
    for (int length = 1; length <= LongestCharacter && at + length <= name.size(); ++length) {
        if (isReadableName(name.mid(at, length)))
            return length;
    }
    return 0;
}

} // namespace

void keepArguments(int argc, const char* const* argv)
{
    for (int i = 0; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (!isReadableName(argument))
            unreadableArguments().append(argument);
    }
}

bool isReadableName(const QByteArray& name)
{
    return QFile::encodeName(QFile::decodeName(name)) == name;
}

QString shownName(const QByteArray& name)
{
    QString shown;
    int at = 0;
    while (at < name.size()) {
        if (const int length = characterLength(name, at)) {
            shown += QFile::decodeName(name.mid(at, length));
            at += length;
        } else {
            shown += QStringLiteral("\\x%1").arg(static_cast<uchar>(name.at(at)), 2, 16, QLatin1Char('0'));
            ++at;
        }
    }
    return shown;
}

QByteArray unreadableArgument(const QString& argument)
{
    for (const QByteArray& given : unreadableArguments()) {
        if (QFile::decodeName(given) == argument)
            return given;
    }
    return QByteArray();
}

QString unreadableNameReason()
{
    return QStringLiteral("its name is not valid in the locale's encoding");
}

} // namespace Velmora::Tarn::KvTool
