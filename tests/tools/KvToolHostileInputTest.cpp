#include "KvToolRun.h"
#include "support/HostileDocuments.h"
#include "support/PeakMemory.h"

#include <gtest/gtest.h>

using namespace HostileDocuments;

namespace {

// A template file, a map and an action file, each with a value made of
// VALUE: a small one reads as a valid file, REFERENCES as an entity bomb.
const char* const TemplateBody = "<templates>\n<template name=\"T\"><property name=\"echo\">VALUE</property>"
                                 "</template>\n</templates>\n";
const char* const MapBody = "<maps name=\"Tarn\" version=\"Tarn 23.00\">\n<map key=\"T\" value=\"VALUE\"/>\n</maps>\n";
const char* const ActionBody = "<Actions name=\"Tarn\" version=\"1700\">\n<Action name=\"ID_A\" type=\"\">"
                               "<Hint>VALUE</Hint></Action>\n</Actions>\n";

class KvToolHostileInputTest : public KvToolFixture
{
protected:
    // The three files in the tool's directory, with the bomb disguised so, or
    // plain and small with value in place of the references.
    void writeInputs(int disguise, const QString& value)
    {
        const auto body = [&value](const char* text) {
            return QString::fromLatin1(text).replace(QLatin1String("VALUE"), value);
        };
        write("tpl/T.tcmd", entityBomb(disguise, QStringLiteral("templates"), body(TemplateBody)));
        write("maps/.map", entityBomb(disguise, QStringLiteral("maps"), body(MapBody)));
        write("maps/t.tcmd", templateFile({"T"}));
        write("act/bomb.tqrb", entityBomb(disguise, QStringLiteral("Actions"), body(ActionBody)));
    }
};

} // namespace

// Each command reads a file whose entities expand to 10^8 characters, in each
// disguise, as the library reads it: in bounded memory, and with the reader's
// failure rather than calling the file valid.
TEST_F(KvToolHostileInputTest, everyCommandFailsADisguisedEntityBombInBoundedMemory)
{
    const QByteArray pastTheBound = "Entities expand to more characters than the document's expansion limit.";
    struct Command
    {
        const char* what;
        QStringList arguments;
        QByteArray said;
    };
    const Command commands[] = {
        {"validate", {"validate", "tpl/T.tcmd"}, pastTheBound},
        {"check", {"check", "tpl"}, pastTheBound},
        // The pool tells why a template is not loaded on Qt's debug output alone.
        {"show", {"show", "tpl", "T"}, "no template \"T\" is found"},
        {"map show", {"map", "show", "maps"}, pastTheBound},
        {"actions", {"actions", "act"}, pastTheBound},
        {"actions --check", {"actions", "--check", "act"}, pastTheBound},
        {"ts", {"ts", "tpl", "act", "-o", "out.ts"}, pastTheBound},
    };
    // What each command costs on the small files, against which the bombs are measured.
    writeInputs(Plain, QStringLiteral("&a;"));
    QList<MeasuredRun> small;
    for (const Command& command : commands) {
        small.append(measuredKvtool(command.arguments, dir.path()));
        EXPECT_EQ(small.constLast().exitCode, 0) << command.what << ": " << small.constLast().output.toStdString();
    }
    for (const int disguise : {QuoteInInstruction, LongCharacterReference, Utf7}) {
        SCOPED_TRACE(disguiseName(disguise).toStdString());
        writeInputs(disguise, QStringLiteral("REFERENCES"));
        for (int i = 0; i < int(std::size(commands)); ++i) {
            SCOPED_TRACE(commands[i].what);
            const MeasuredRun run = measuredKvtool(commands[i].arguments, dir.path());
            EXPECT_GT(run.exitCode, 0) << run.output.toStdString();
            EXPECT_TRUE(run.output.contains(commands[i].said)) << run.output.toStdString();
            if (peakMemoryIsMeaningful) {
                EXPECT_LT(run.peakKiB - small.at(i).peakKiB, 64 * 1024) << "KiB more at the peak";
            }
        }
    }
}
