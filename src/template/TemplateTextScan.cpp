#include "TemplateTextScan.h"

#include "template/PlacedLoading.h"

#include <tarnkv/Template.h>

#include <QXmlStreamReader>

namespace Velmora::Tarn::Kv {

namespace {

// The scan running on this thread. Parameters translate on the thread that
// loads them, so a scan hears exactly the loads it runs itself.
thread_local TemplateTextScan* runningScan = nullptr;

class RunningScan
{
public:
    explicit RunningScan(TemplateTextScan& scan)
        : m_outer(runningScan)
    {
        runningScan = &scan;
    }
    ~RunningScan() { runningScan = m_outer; }
    RunningScan(const RunningScan&) = delete;
    RunningScan& operator=(const RunningScan&) = delete;

private:
    TemplateTextScan* const m_outer;
};

} // namespace

void noteTranslatedText(const QByteArray& context, const QByteArray& source, QLatin1String field, qint64 line)
{
    if (runningScan)
        runningScan->texts.append({context, source, field, line});
}

// The loader itself reads the file, so the texts are those it translates, by
// the same rules, whatever they are.
TemplateTextScan scanTemplateTexts(const QString& file)
{
    TemplateTextScan scan;
    scan.file = file;
    QList<Template*> templates;
    {
        const RunningScan running(scan);
        readScannedFile(
            scan, [&templates](QXmlStreamReader& reader) { readTemplateDocument(reader, templates, nullptr); });
    }
    qDeleteAll(templates);
    return scan;
}

} // namespace Velmora::Tarn::Kv
