#ifndef KVTOOL_ACTIONFILESCAN_H
#define KVTOOL_ACTIONFILESCAN_H

#include "Finding.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Velmora::Tarn::KvTool {

// An element met inside an Action element, directly or inside its Text.
struct ScannedElement
{
    QString name;
    // The element it stands in: "Action" or "Text".
    QString parent;
    qint64 line = 0;
    qint64 column = 0;
    // Whether the pool reads it; its text only then.
    bool known = false;
    QString text;
};

// An Action element as written, with every element in it.
struct ScannedAction
{
    QString file;
    qint64 line = 0;
    qint64 column = 0;
    bool hasName = false;
    QString name;
    QString type;
    QStringList unknownAttributes;
    QList<ScannedElement> elements;

    // The known element that counts, the last of that name in parent; null when there is none.
    const ScannedElement* element(const QString& name, const QString& parent) const;
    // Its text; empty when there is none.
    QString text(const QString& name, const QString& parent) const;
};

// An action definition file read the way the pool reads it, keeping what
// the pool passes over.
struct ActionFileScan
{
    QString file;
    bool readable = true;
    QList<ScannedAction> actions;
    // Where and why the reading stopped, as the pool's would.
    std::optional<Finding> error;
};

// file as the user names it.
ActionFileScan scanActionFile(const QString& file);

} // namespace Velmora::Tarn::KvTool

#endif
