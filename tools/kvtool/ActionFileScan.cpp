/*
 * Reads one action definition file into a list of its actions, including the elements and
 * attributes that the format does not know. scanActionFile() opens the file and runs a Scanner,
 * whose methods follow the nesting of the document: the root, its actions, then the children of an
 * action and of its text element. Each method starts with the reader on a start tag and consumes
 * everything up to the matching end tag, which is how its caller can take the next end tag for its
 * own. An error raised anywhere makes atEnd() true, so all the loops stop and what was read so far
 * remains in the scan.
 */
#include "ActionFileScan.h"

#include "ActionFileNames.h"
#include "PlacedXmlReader.h"

#include <QFile>

#include <algorithm>
#include <iterator>

namespace Velmora::Tarn::KvTool {

namespace {

using namespace ActionFileNames;

// Taking the array by reference lets the compiler deduce its size, so tables of different lengths
// can be passed. The comparison is case-sensitive.
template<size_t Size>
bool isOneOf(QStringView name, const QLatin1String (&names)[Size])
{
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

class Scanner
{
public:
    Scanner(QXmlStreamReader& reader, ActionFileScan& scan)
        : m_reader(reader)
        , m_placed(reader)
        , m_scan(scan)
    {
    }

    void readDocument();

private:
    void raiseUnexpectedElement();
    void readActions();
    void readAction();
    void readChildren(ScannedAction& action, const QString& parent);
    ScannedElement element(const QString& parent) const;

    // m_reader and m_placed work on the same stream, so a step through either one moves both. The
    // scanner owns neither the stream nor the scan, and both must outlive it.
    QXmlStreamReader& m_reader;
    PlacedXmlReader m_placed;
    ActionFileScan& m_scan;
};

void Scanner::raiseUnexpectedElement()
{
    // Raising the error on the reader itself ends every loop that tests atEnd() and lets
    // scanActionFile() report it like an XML error.
    m_reader.raiseError(QStringLiteral("Unexpected element: ") + m_reader.name().toString());
}

void Scanner::readDocument()
{
    while (!m_reader.atEnd()) {
        if (m_placed.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (m_reader.name() == ActionsElement)
            readActions();
        else
            raiseUnexpectedElement();
    }
}

void Scanner::readActions()
{
    while (!m_reader.atEnd()) {
        const QXmlStreamReader::TokenType token = m_placed.readNext();
        // readAction() consumes each action together with its end tag, so an end tag seen here can
        // only close the root element.
        if (token == QXmlStreamReader::EndElement)
            return;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (m_reader.name() != ActionElement) {
            raiseUnexpectedElement();
            return;
        }
        readAction();
    }
}

void Scanner::readAction()
{
    ScannedAction action;
    action.file = m_scan.file;
    // Place and attributes belong to the start tag, so they must be taken before readChildren()
    // moves the reader on.
    action.line = m_placed.line();
    action.column = m_placed.column();
    for (const QXmlStreamAttribute& attribute : m_reader.attributes()) {
        if (attribute.name() == NameAttribute) {
            // Kept apart from the name, because a missing attribute and an empty one both leave
            // the name empty.
            action.hasName = true;
            action.name = attribute.value().toString();
        } else if (attribute.name() == TypeAttribute) {
            action.type = attribute.value().toString();
        } else {
            action.unknownAttributes.append(attribute.name().toString());
        }
    }
    readChildren(action, ActionElement);
    // Also after an error inside it: the pool keeps what was read.
    m_scan.actions.append(action);
}

// The children of Action, or of its Text, up to the parent's end tag.
void Scanner::readChildren(ScannedAction& action, const QString& parent)
{
    // One method serves both levels. The parent decides which names are known, and a text element
    // inside another one is treated as unknown and skipped.
    const bool inText = parent == TextElement;
    while (!m_reader.atEnd()) {
        const QXmlStreamReader::TokenType token = m_placed.readNext();
        if (token == QXmlStreamReader::EndElement)
            return;
        if (token != QXmlStreamReader::StartElement)
            continue;
        // Built first, while the reader is still on the start tag.
        ScannedElement child = element(parent);
        if (!inText && m_reader.name() == TextElement) {
            child.known = true;
            // Appended before its children are read, so the list follows the order of the start
            // tags. The children go into the same flat list and are told apart by their parent.
            action.elements.append(child);
            readChildren(action, TextElement);
            continue;
        }
        child.known = inText ? isOneOf(m_reader.name(), TextChildElements) : isOneOf(m_reader.name(), ActionTextElements);
        // Both branches leave the reader on the child's end tag. A known element may hold only
        // text, so an element nested in it raises an error; an unknown one is skipped with all its
        // content and its text stays empty.
        if (child.known)
            child.text = m_reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        else
            m_reader.skipCurrentElement();
        action.elements.append(child);
        // The child that caused the error has already been appended, perhaps with an empty text.
        if (m_reader.hasError())
            return;
    }
}

ScannedElement Scanner::element(const QString& parent) const
{
    ScannedElement element;
    element.name = m_reader.name().toString();
    element.parent = parent;
    element.line = m_placed.line();
    element.column = m_placed.column();
    return element;
}

} // namespace

const ScannedElement* ScannedAction::element(const QString& name, const QString& parent) const
{
    // Searching from the back makes the last one win: of two Icon elements in one action, the
    // second is returned. The pointer leads into elements and is valid only while that list is
    // unchanged.
    for (auto it = elements.crbegin(); it != elements.crend(); ++it) {
        if (it->known && it->name == name && it->parent == parent)
            return &*it;
    }
    return nullptr;
}

QString ScannedAction::text(const QString& name, const QString& parent) const
{
    const ScannedElement* found = element(name, parent);
    return found ? found->text : QString();
}

ActionFileScan scanActionFile(const QString& file)
{
    ActionFileScan scan;
    scan.file = file;
    QFile device(file);
    // A file that cannot be opened has no line to point to, so its error carries line and column
    // 0, and readable tells it from a file that was opened but is malformed.
    if (!device.open(QIODevice::ReadOnly | QIODevice::Text)) {
        scan.readable = false;
        scan.error = Finding{file, 0, 0, Severity::Error, QStringLiteral("cannot be read: ") + device.errorString()};
        return scan;
    }
    QXmlStreamReader reader(&device);
    Scanner(reader, scan).readDocument();
    // Columns from 1, as in every finding.
    if (reader.hasError())
        scan.error = Finding{file, reader.lineNumber(), reader.columnNumber() + 1, Severity::Error, reader.errorString()};
    return scan;
}

} // namespace Velmora::Tarn::KvTool
