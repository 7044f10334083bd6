#include "TemplateTextScan.h"

#include "template/LoadingWithPlaces.h"

#include <tarnkv/Template.h>

#include <QXmlStreamReader>

namespace Velmora::Tarn::Kv {

namespace {

// A scan running on this thread, with the texts of the parameter being read.
// Parameters translate on the thread that loads them, so a scan hears
// exactly the loads it runs itself.
class RunningScan
{
public:
    explicit RunningScan(TemplateTextScan& scan);
    ~RunningScan();
    RunningScan(const RunningScan&) = delete;
    RunningScan& operator=(const RunningScan&) = delete;

    static RunningScan* onThisThread() { return running; }

    void add(const TranslatedText& text);
    void parameterRead(const Parameter& parameter);

private:
    static thread_local RunningScan* running;

    TemplateTextScan& m_scan;
    RunningScan* const m_outer;
    // The first text of the parameter being read; -1 before its first one.
    int m_firstOfParameter = -1;
};

thread_local RunningScan* RunningScan::running = nullptr;

RunningScan::RunningScan(TemplateTextScan& scan)
    : m_scan(scan)
    , m_outer(running)
{
    running = this;
}

RunningScan::~RunningScan()
{
    running = m_outer;
}

void RunningScan::add(const TranslatedText& text)
{
    if (m_firstOfParameter < 0)
        m_firstOfParameter = m_scan.texts.size();
    m_scan.texts.append(text);
}

// The type is known only once the parameter is read, since its attributes
// come in any order.
void RunningScan::parameterRead(const Parameter& parameter)
{
    if (m_firstOfParameter < 0)
        return;
    // The loader appends a parameter to its template after reading it.
    const auto* const owner = qobject_cast<const Template*>(parameter.parent());
    const int number = owner ? int(owner->parameters().size()) + 1 : 0;
    for (int i = m_firstOfParameter; i < m_scan.texts.size(); ++i) {
        m_scan.texts[i].parameter = number;
        m_scan.texts[i].parameterType = parameter.type();
    }
    m_firstOfParameter = -1;
}

} // namespace

void noteTranslatedText(const QByteArray& context, const QByteArray& source, QLatin1String field, qint64 line)
{
    if (RunningScan* const scan = RunningScan::onThisThread())
        scan->add({context, source, field, line});
}

void noteParameterRead(const Parameter& parameter)
{
    if (RunningScan* const scan = RunningScan::onThisThread())
        scan->parameterRead(parameter);
}

// The loader itself reads the file, so the texts are those it translates, by
// the same rules, whatever they are.
TemplateTextScan scanTemplateTexts(const QString& file)
{
    TemplateTextScan scan;
    QList<Template*> templates;
    {
        const RunningScan running(scan);
        readRecordingOutcome(
            scan, file, [&templates](QXmlStreamReader& reader) { readTemplateDocument(reader, templates, nullptr); });
    }
    qDeleteAll(templates);
    return scan;
}

} // namespace Velmora::Tarn::Kv
