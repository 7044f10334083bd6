#include "ActionFileWalk.h"

#include "xml/ElementWalk.h"
#include "xml/ReaderError.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QXmlStreamReader>

namespace Velmora::Tarn::Kv {

using namespace ActionFileFormat;

namespace {

class Walk
{
public:
    Walk(QXmlStreamReader& reader, ActionFileHandler& handler)
        : m_reader(reader)
        , m_placed(reader)
        , m_handler(handler)
    {
    }

    void readDocument();

private:
    void readActions();
    void readAction();
    void readChildren(QLatin1String parent);

    QXmlStreamReader& m_reader;
    PlacedXmlReader m_placed;
    ActionFileHandler& m_handler;
};

void Walk::readDocument()
{
    walkChildren(m_placed, [this] {
        if (m_reader.name() == ActionsElement) {
            readActions();
        } else {
            m_handler.unexpectedElement(m_placed.place());
            raiseUnexpectedElement(m_reader);
        }
    });
}

void Walk::readActions()
{
    walkChildren(m_placed, [this]() -> bool {
        if (m_reader.name() != ActionElement) {
            m_handler.unexpectedElement(m_placed.place());
            raiseUnexpectedElement(m_reader);
            return false;
        }
        readAction();
        return true;
    });
}

void Walk::readAction()
{
    if (!m_handler.startAction(m_reader, m_placed.place())) {
        m_reader.skipCurrentElement();
        return;
    }
    readChildren(ActionElement);
    m_handler.endAction();
}

// The children of Action, or of its Text, up to the parent's end tag.
void Walk::readChildren(QLatin1String parent)
{
    const bool insideText = parent == TextElement;
    walkChildren(m_placed, [&] {
        const QStringView name = m_reader.name();
        const XmlPlace place = m_placed.place();
        if (!insideText && name == TextElement) {
            m_handler.otherElement(name, parent, place);
            readChildren(TextElement);
            return;
        }
        const TextElementFormat* format = ActionFileFormat::textElement(name, insideText);
        if (!format) {
            m_handler.otherElement(name, parent, place);
            m_reader.skipCurrentElement();
            return;
        }
        // A text element holds text only.
        m_handler.textElement(*format, place, m_reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement));
    });
}

QString translated(const QByteArray& context, const QString& text)
{
    return QCoreApplication::translate(context.constData(), text.toUtf8().constData(), nullptr, -1);
}

// Makes the pool's actions: a missing element reads as an empty text, a
// repeated one keeps its last value.
class PoolFiller : public ActionFileHandler
{
public:
    explicit PoolFiller(ActionPool& pool)
        : m_pool(pool)
    {
    }

    bool startAction(const QXmlStreamReader& reader, XmlPlace) override;
    void textElement(const TextElementFormat& format, XmlPlace, const QString& text) override
    {
        m_texts[int(format.text)] = text;
    }
    void otherElement(QStringView, QLatin1String, XmlPlace) override {}
    void endAction() override;
    int unfiltered() const { return m_unfiltered; }

private:
    const QString& text(ActionText text) const { return m_texts[int(text)]; }

    ActionPool& m_pool;
    Action* m_action = nullptr;
    QString m_texts[ActionTextCount];
    int m_unfiltered = 0;
};

bool PoolFiller::startAction(const QXmlStreamReader& reader, XmlPlace)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    const QString name = attributes.value(NameAttribute).toString();
    // Nothing is read without a filter. The filter is asked about the name
    // without its prefix, whatever its characters are.
    if (!ActionPool::filter) {
        ++m_unfiltered;
        return false;
    }
    if (ActionPool::filter(name.mid(NamePrefix.size())))
        return false;
    m_action = new Action(&m_pool);
    m_action->setName(name);
    m_action->setType(attributes.value(TypeAttribute).toString());
    for (QString& text : m_texts)
        text.clear();
    return true;
}

// Also after an error inside the element: the action keeps what was read.
void PoolFiller::endAction()
{
    Action* const action = m_action;
    const QByteArray context = translationContext(action->name());
    action->setRibbonText(translated(context, text(ActionText::Ribbon)));
    action->setMenuText(translated(context, text(ActionText::Menu)));
    action->setIcon(text(ActionText::Icon));
    action->setHelp(text(ActionText::Help));
    action->setDesc(translated(context, text(ActionText::Desc)));
    action->setHint(translated(context, text(ActionText::Hint)));
    action->setForm(text(ActionText::Form));
    action->setScript(text(ActionText::Script));
    action->setCondition(text(ActionText::Condition));
    const QString type = action->type();
    if (type == WidgetType) {
        action->setWidget(text(ActionText::Widget));
        action->setMapper(text(ActionText::Mapper));
    } else if (type == ToggleType) {
        action->setCheckable(true);
        // The action's own slot, so that clones hear of the state.
        action->setChecked(text(ActionText::Checked) == TrueValue);
        action->setOptions(text(ActionText::Options));
    } else if (type == CheckBoxType) {
        action->setCheckable(true);
    }
    m_action = nullptr;
    m_pool.insertAction(action);
}

} // namespace

ActionFileHandler::~ActionFileHandler() = default;

void ActionFileHandler::unexpectedElement(XmlPlace) {}

// The action's name, so that a translation names the action it belongs to.
QByteArray translationContext(const QString& actionName)
{
    return actionName.toLocal8Bit();
}

void readActionDocument(QXmlStreamReader& reader, ActionFileHandler& handler)
{
    Walk(reader, handler).readDocument();
}

int readActionDocument(QXmlStreamReader& reader, ActionPool& pool)
{
    PoolFiller filler(pool);
    readActionDocument(reader, filler);
    return filler.unfiltered();
}

} // namespace Velmora::Tarn::Kv
