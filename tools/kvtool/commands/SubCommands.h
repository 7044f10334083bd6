#ifndef KVTOOL_SUBCOMMANDS_H
#define KVTOOL_SUBCOMMANDS_H

#include "reporting/ExitStatus.h"

#include <QStringList>

namespace Velmora::Tarn::KvTool {

// Each command takes the arguments after its name and gives the exit status.
ExitStatus runValidate(const QStringList& arguments);
ExitStatus runCheck(const QStringList& arguments);
ExitStatus runMap(const QStringList& arguments);
ExitStatus runShow(const QStringList& arguments);
ExitStatus runActions(const QStringList& arguments);
ExitStatus runRules(const QStringList& arguments);
ExitStatus runTs(const QStringList& arguments);
ExitStatus runLsp(const QStringList& arguments);

// The commands of "kvtool map": build and show.
QStringList mapCommandNames();

} // namespace Velmora::Tarn::KvTool

#endif
