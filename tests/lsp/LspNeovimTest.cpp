#include "LspClient.h"
#include "LspSamples.h"

#include "support/FileFixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Debian's Neovim, with its own language server client, headless and
// scripted (neovim/session.lua), against kvtool lsp: the diagnostic of a
// typo with its rule, a property name completed, the quick fix applied, a
// change that brings a diagnostic and one that takes it away, and the jump
// from an action's script to the template's file and line.
TEST(LspNeovimTest, neovimsClientMeetsEveryFeatureItUses)
{
    const QString neovim = QStandardPaths::findExecutable(QStringLiteral("nvim"));
    if (neovim.isEmpty())
        GTEST_SKIP() << "Neovim (the package neovim, which ./build.sh test installs) is not installed";
    QTemporaryDir dir;
    writeFile(dir.filePath("templates/Circle.tcmd"), MistypedTemplate);
    writeFile(dir.filePath("actions/draw.tqrb"), Actions);

    QProcess editor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("KVTOOL", KVTOOL_PATH);
    environment.insert("WORKSPACE", dir.path());
    environment.insert("RESULT", dir.filePath("result"));
    environment.insert("HOME", dir.path());
    editor.setProcessEnvironment(environment);
    editor.setProgram(neovim);
    editor.setArguments({"--headless", "-u", "NONE", "-i", "NONE", "-n", "-c", "luafile " NEOVIM_SESSION});
    editor.setStandardInputFile(QProcess::nullDevice());
    editor.start();
    ASSERT_TRUE(editor.waitForStarted(LspClient::Deadline));
    const bool ended = editor.waitForFinished(6 * LspClient::Deadline);
    if (!ended)
        editor.kill();
    EXPECT_TRUE(ended) << "Neovim did not end in time";
    EXPECT_EQ(contentOf(dir.filePath("result")), "ok") << editor.readAllStandardError().constData();
    EXPECT_EQ(editor.exitCode(), 0);
}

} // namespace
