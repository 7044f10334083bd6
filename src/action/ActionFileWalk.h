#ifndef TARNKV_ACTIONFILEWALK_H
#define TARNKV_ACTIONFILEWALK_H

#include "action/ActionFileFormat.h"
#include "common/AutotestExport.h"
#include "file/SourceFile.h"
#include "xml/PlacedXmlReader.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

class QXmlStreamReader;

namespace Velmora::Tarn::Kv {

class ActionPool;

// What the walk over an action definition document meets, in document order.
// The pool makes actions of it; kvtool keeps the places of everything.
class TARNKV_INTERNAL_EXPORT ActionFileHandler
{
public:
    virtual ~ActionFileHandler();

    // At the start tag of an Action; its attributes are on the reader. False
    // passes over the element with its content, and nothing more is heard of it.
    virtual bool startAction(const QXmlStreamReader& reader, XmlPlace place) = 0;
    // A text element of the format inside the Action, or inside its Text, with
    // its text as written (not yet translated).
    virtual void textElement(
        const ActionFileFormat::TextElementFormat& format, XmlPlace place, const QString& text) = 0;
    // Any other child element of the Action or of its Text: Text itself, whose
    // children follow, or an element outside the format, which is passed over
    // with its content. name is valid during the call.
    virtual void otherElement(QStringView name, QLatin1String parent, XmlPlace place) = 0;
    // At the end of the Action, also when an error inside it stopped the reading.
    virtual void endAction() = 0;
    // At an element where the format allows none, which stops the reading;
    // place is where its start tag begins.
    virtual void unexpectedElement(XmlPlace place);
};

// The catalogue context of the translated texts of the action named name, as
// the reader passes it to translate; the source text is the text's UTF-8.
TARNKV_INTERNAL_EXPORT QByteArray translationContext(const QString& actionName);

// Walks an action definition document as the pool reads it. The walk stops
// at the first error, which stays on the reader.
TARNKV_INTERNAL_EXPORT void readActionDocument(QXmlStreamReader& reader, ActionFileHandler& handler);

// Reads an action definition document into pool, creating the actions as the
// pool's children. What was read until an error stays in the pool. Returns
// how many actions it passed over because no action filter is installed.
int readActionDocument(QXmlStreamReader& reader, ActionPool& pool);

// ActionPool::load of file, also of one whose content is held in memory.
TARNKV_INTERNAL_EXPORT bool loadActionFile(ActionPool& pool, const SourceFile& file);

} // namespace Velmora::Tarn::Kv

#endif
