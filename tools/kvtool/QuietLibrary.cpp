/*
 * Redirects the process's standard output and takes over Qt's message handler and category filter
 * while an object lives, then puts them back. The static callbacks find the object through
 * s_current. Messages are kept under the id of the thread that sent them, so messages() gives the
 * calling thread only its own.
 */
#include "QuietLibrary.h"

#include "Portability.h"
#include <QThread>

#include <cstdio>
#include <cstring>
#include <mutex>

namespace Velmora::Tarn::KvTool {

QuietLibrary* QuietLibrary::s_current = nullptr;

QuietLibrary::QuietLibrary(Printing printing)
{
    // What the tool wrote before goes out first, not into the void.
    std::fflush(stdout);
    m_kept = printing == KeepPrinted ? std::tmpfile() : nullptr;
    m_savedStdout = Portability::redirectStandardOutput(m_kept);
    // Set before the hooks, since installFilter() at once runs the filter, which reads it.
    s_current = this;
    m_previousHandler = qInstallMessageHandler(&QuietLibrary::keepMessage);
    m_previousFilter = QLoggingCategory::installFilter(&QuietLibrary::keepLibraryCategoriesOn);
}

QuietLibrary::~QuietLibrary()
{
    // Reinstalling the previous filter applies it to every category again.
    QLoggingCategory::installFilter(m_previousFilter);
    qInstallMessageHandler(m_previousHandler);
    s_current = nullptr;
    // Output still in stdio's buffer belongs to the redirected target, so it leaves before the
    // descriptor moves back.
    std::fflush(stdout);
    Portability::restoreStandardOutput(m_savedStdout);
    if (m_kept)
        std::fclose(m_kept);
}

QStringList QuietLibrary::messages() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages.value(QThread::currentThreadId());
}

QByteArray QuietLibrary::printed() const
{
    if (!m_kept)
        return QByteArray();
    std::fflush(stdout);
    QByteArray bytes;
    char buffer[512];
    // The redirected descriptor shares this file's offset; reading to the end leaves it where
    // later output must continue.
    std::rewind(m_kept);
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, m_kept)) > 0;)
        bytes.append(buffer, static_cast<int>(read));
    return bytes;
}

void QuietLibrary::keepMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (s_current && isLibraryCategory(context.category)) {
        // Files judged in parallel send theirs from several threads.
        const std::lock_guard<std::mutex> lock(s_current->m_mutex);
        s_current->m_messages[QThread::currentThreadId()].append(message);
        return;
    }
    if (s_current && s_current->m_previousHandler)
        s_current->m_previousHandler(type, context, message);
}

void QuietLibrary::keepLibraryCategoriesOn(QLoggingCategory* category)
{
    if (s_current && s_current->m_previousFilter)
        s_current->m_previousFilter(category);
    // Comes after the previous filter, so this setting wins.
    if (isLibraryCategory(category->categoryName())) {
        for (const QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg})
            category->setEnabled(type, true);
    }
}

bool QuietLibrary::isLibraryCategory(const char* name)
{
    // Seven is the length with the dot, so "tarnkv" alone does not match.
    return name && std::strncmp(name, "tarnkv.", 7) == 0;
}

} // namespace Velmora::Tarn::KvTool
