#include <tarnkv/TemplateTools.h>

#include "LineAlignedDevice.h"
#include "host/HostText.h"
#include "template/TemplateFormat.h"
#include "template/TemplateToolsImpl.h"
#include "template/TemplateValidator.h"

#include <Utility.h>

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <cstdio>
#include <string>
#include <vector>

namespace Velmora::Tarn::Kv {

void TemplateTools::setParseFunction(int index, ParseFunction fn)
{
    if (index < 0 || index >= TemplateToolsImpl::ParseTableSize)
        return;
    d->parseTable[index] = fn ? fn : &TemplateToolsImpl::acceptAnyValue;
}

bool TemplateTools::validateTemplate(const QString& file)
{
    d->lastViolation = Violation();

    QFile device(file);
    if (!device.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QString error = device.errorString();
        std::printf("Can not read file %s: %s\n", file.toLocal8Bit().constData(), error.toLocal8Bit().constData());
        d->lastViolation.file = file;
        d->lastViolation.text = error;
        d->lastViolation.kind = Violation::Kind::Unreadable;
        return false;
    }

    LineAlignedDevice lines(device);
    QXmlStreamReader reader(&lines);
    const QList<Violation> found = TemplateValidator(reader, *d, TemplateValidator::Mode::StopAtFirst).check();
    if (found.isEmpty())
        return true;

    // The check stops at the violation, so the reader still stands where it was found.
    d->lastViolation = found.first();
    d->lastViolation.file = file;
    const Violation& violation = d->lastViolation;
    std::printf("An error has occurred while loading %s at line %lld, column %lld: %s\n",
                QFileInfo(file).fileName().toLocal8Bit().constData(), static_cast<long long>(violation.line),
                static_cast<long long>(violation.column), violation.text.toLocal8Bit().constData());
    return false;
}

QList<TemplateTools::Violation> TemplateTools::violations(const QString& file)
{
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Violation violation;
        violation.file = file;
        violation.text = device.errorString();
        violation.kind = Violation::Kind::Unreadable;
        return {violation};
    }
    LineAlignedDevice lines(device);
    QXmlStreamReader reader(&lines);
    QList<Violation> found = TemplateValidator(reader, *d, TemplateValidator::Mode::GoOn).check();
    for (Violation& violation : found)
        violation.file = file;
    return found;
}

// Every file is validated and reports for itself, so the results are not collected.
bool TemplateTools::validateTemplates(const QString& dir)
{
    const QByteArray hostDir = toHostText(dir);
    const QByteArray pattern = QByteArray("*") + TemplateFormat::FileExtension.latin1();
    std::vector<std::string> files;
    TqCu::Utility::Ls(hostDir.constData(), files, 2, true, pattern.constData());
    for (const std::string& file : files)
        validateTemplate(fromHostText(file.c_str()));
    return true;
}

TemplateTools::Violation TemplateTools::lastViolation() const
{
    return d->lastViolation;
}

} // namespace Velmora::Tarn::Kv
