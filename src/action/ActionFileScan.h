#ifndef TARNKV_ACTIONFILESCAN_H
#define TARNKV_ACTIONFILESCAN_H

#include "action/ActionFileFormat.h"
#include "common/AutotestExport.h"
#include "file/SourceFile.h"
#include "xml/PlacedXmlReader.h"
#include "xml/ScanOutcome.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Velmora::Tarn::Kv {

// An element met inside an Action element, directly or inside its Text.
struct ScannedElement
{
    QString name;
    // The element it stands in: ActionElement or TextElement.
    QLatin1String parent;
    XmlPlace place;
    // The text element of the format it is; null for Text and for elements
    // outside the format.
    const ActionFileFormat::TextElementFormat* format = nullptr;
    // As written, before any translation; only for a format.
    QString text;

    // Whether the pool reads it: a text element of the format, or Text.
    bool isKnown() const
    {
        return format || (name == ActionFileFormat::TextElement && parent == ActionFileFormat::ActionElement);
    }
};

// An Action element as written, with every element in it.
struct ScannedAction
{
    // As scanActionFile() was given it.
    QString file;
    XmlPlace place;
    bool hasName = false;
    QString name;
    QString type;
    QStringList unknownAttributes;
    QList<ScannedElement> elements;

    // The element that the pool takes the text from, the last one given; null
    // when there is none.
    TARNKV_INTERNAL_EXPORT const ScannedElement* element(ActionFileFormat::ActionText text) const;
    // Its text as written; empty when there is none.
    TARNKV_INTERNAL_EXPORT QString text(ActionFileFormat::ActionText text) const;
};

// An action definition file walked as a pool whose filter takes every action
// reads it, with the places of everything in it and what the pool passes
// over. The installed filter is not asked. A misplaced element that stops
// the reading is placed at its start tag.
struct ActionFileScan : ScanOutcome
{
    QList<ScannedAction> actions;
};

TARNKV_INTERNAL_EXPORT ActionFileScan scanActionFile(const SourceFile& file);

} // namespace Velmora::Tarn::Kv

#endif
