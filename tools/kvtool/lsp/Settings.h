#ifndef KVTOOL_LSP_SETTINGS_H
#define KVTOOL_LSP_SETTINGS_H

#include "reporting/Rule.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <map>

namespace Velmora::Tarn::KvTool::Lsp {

// What the client sets, in initializationOptions and in
// workspace/didChangeConfiguration, as an object or under "kvtool"; like the
// command line's options, they win over the .kvtool files:
//   "enable", "disable": rule names, as --enable and --disable;
//   "templates": template directories beyond the workspace's, as --templates;
//   "commands": the commands the host registers in code, as --command;
//   "icons": the directories that icons are searched in, as --icons;
//   "debounce": the milliseconds to wait after a change before judging.
struct Settings
{
    std::map<RuleId, bool> rules;
    QStringList templateDirectories;
    QStringList commands;
    QStringList iconDirectories;
    int debounceMilliseconds = 50;

    // The settings that json gives, over these; problems lists what it says
    // that the server does not know, each in a sentence.
    Settings updatedBy(const QJsonObject& json, QStringList& problems) const;
};

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
