// TemplateTools::loadMap on a ".map" file, and the saved map read back.
#include "FuzzSupport.h"

#include "template/TemplateFormat.h"

#include <tarnkv/TemplateTools.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

using namespace Velmora::Tarn::Kv;

namespace {

// Only file names are stored: the writer leaves out, with a message, an
// entry whose path ends in no plain file name.
bool isWritten(const QString& path)
{
    return TemplateFormat::isPlainFileName(QFileInfo(path).fileName());
}

// A file in an encoding such as UTF-7 can give text that is not valid UTF-16
// (a lone surrogate), which no map file can hold. Of a path, only the file
// name is written.
bool isValidText(const QHash<QString, QString>& map)
{
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
        if (isWritten(entry.value())
            && (!entry.key().isValidUtf16() || !QFileInfo(entry.value()).fileName().isValidUtf16()))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString file = Fuzz::inputFile(".map", data, size);
    QHash<QString, QString> map;
    TemplateTools tools;
    tools.loadMap(file, map);
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
        Fuzz::require(!entry.key().isEmpty(), "an entry has a name");
        Fuzz::require(QFileInfo(entry.value()).isAbsolute(), "an entry's file is an absolute path");
    }

    // Whatever was read can be written, as far as it is valid text, and read back.
    const QString savedDir = Fuzz::scratchPath("saved");
    QDir().mkpath(savedDir);
    const QString saved = TemplateTools::mapFile(savedDir);
    const bool written = tools.saveMap(saved, map);
    if (!isValidText(map)) {
        Fuzz::require(!written, "text that is not valid is not saved");
        return 0;
    }
    Fuzz::require(written, "a map that was read can be saved");
    QHash<QString, QString> again;
    Fuzz::require(tools.loadMap(saved, again), "a saved map loads");
    const auto entriesWritten = std::count_if(map.cbegin(), map.cend(), &isWritten);
    Fuzz::require(again.size() == entriesWritten, "a saved map loads back whole");
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry) {
        if (isWritten(entry.value())) {
            const QString savedPath = QDir(savedDir).absoluteFilePath(QFileInfo(entry.value()).fileName());
            Fuzz::require(again.value(entry.key()) == savedPath,
                "a saved entry loads back to the same file name in the map's directory");
        }
    }
    return 0;
}
