#include "ActionFileScan.h"

#include "ActionFileWalk.h"

#include <QXmlStreamReader>

namespace Velmora::Tarn::Kv {

using namespace ActionFileFormat;

namespace {

class Scanner : public ActionFileHandler
{
public:
    explicit Scanner(ActionFileScan& scan)
        : m_scan(scan)
    {
    }

    bool startAction(const QXmlStreamReader& reader, XmlPlace place) override
    {
        ScannedAction action;
        action.file = m_scan.file;
        action.place = place;
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            if (attribute.name() == NameAttribute) {
                // Tells an empty name attribute from a missing one.
                action.hasName = true;
                action.name = attribute.value().toString();
            } else if (attribute.name() == TypeAttribute) {
                action.type = attribute.value().toString();
            } else {
                action.unknownAttributes.append(attribute.name().toString());
            }
        }
        m_scan.actions.append(action);
        return true;
    }

    void textElement(const TextElementFormat& format, XmlPlace place, const QString& text) override
    {
        m_scan.actions.last().elements.append(
            {format.name, format.insideText ? TextElement : ActionElement, place, &format, text});
    }

    void otherElement(QStringView name, QLatin1String parent, XmlPlace place) override
    {
        m_scan.actions.last().elements.append({name.toString(), parent, place, nullptr, QString()});
    }

    void endAction() override {}

    void unexpectedElement(XmlPlace place) override { m_unexpectedElement = place; }

    // Where the misplaced element that stopped the reading begins; line 0 when none did.
    XmlPlace unexpectedElementPlace() const { return m_unexpectedElement; }

private:
    ActionFileScan& m_scan;
    XmlPlace m_unexpectedElement{0, 0};
};

} // namespace

const ScannedElement* ScannedAction::element(ActionText text) const
{
    // Searched from the end, since the pool keeps the last of repeated elements: Icon "a" followed
    // by Icon "b" gives "b". The action's type is not checked.
    for (auto it = elements.crbegin(); it != elements.crend(); ++it) {
        if (it->format && it->format->text == text)
            return &*it;
    }
    return nullptr;
}

QString ScannedAction::text(ActionText text) const
{
    const ScannedElement* found = element(text);
    return found ? found->text : QString();
}

ActionFileScan scanActionFile(const SourceFile& file)
{
    ActionFileScan scan;
    Scanner scanner(scan);
    readRecordingOutcome(scan, file, [&scanner](QXmlStreamReader& reader) { readActionDocument(reader, scanner); });
    // A misplaced element at its "<"; Qt's own errors where the reader stopped.
    if (scan.hasError && scanner.unexpectedElementPlace().line > 0)
        scan.errorPlace = scanner.unexpectedElementPlace();
    return scan;
}

} // namespace Velmora::Tarn::Kv
