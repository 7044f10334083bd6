#include "ProblemText.h"

#include <QRegularExpression>

namespace Velmora::Tarn::DemoHost {

QString fileProblem(const QString& file, qint64 line, qint64 column, const QString& text)
{
    return QStringLiteral("%1:%2:%3: %4").arg(file).arg(line).arg(column).arg(text);
}

// The message is streamed through QDebug, which puts blanks between the
// parts and quotes the texts.
std::optional<QString> readLoadError(const QString& message)
{
    static const QRegularExpression loadError(QString::fromLatin1(
        R"re(^An error has occurred while loading\s+"(.*)"\s+at line\s+(\d+)\s*,\s*column\s+(\d+)\s*:\s+"(.*)"\s*$)re"));
    const QRegularExpressionMatch match = loadError.match(message);
    if (!match.hasMatch())
        return std::nullopt;
    return fileProblem(
        match.captured(1), match.captured(2).toLongLong(), match.captured(3).toLongLong(), match.captured(4));
}

} // namespace Velmora::Tarn::DemoHost
