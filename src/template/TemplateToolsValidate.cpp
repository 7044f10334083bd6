/*
 * Validates template files and keeps the outcome of the latest check. validateTemplate() runs a
 * TemplateValidator over one file, using the parse functions set beforehand with
 * setParseFunction(), then prints a violation and stores it for lastViolation().
 * validateTemplates() does this for the matching files of a directory.
 */
#include <tarnkv/TemplateTools.h>

#include "XmlInput.h"
#include "host/HostText.h"
#include "template/TemplateFormat.h"
#include "template/TemplateToolsImpl.h"
#include "template/TemplateValidator.h"

#include <Utility.h>

#include <QFileInfo>
#include <QXmlStreamReader>

#include <cstdio>
#include <string>
#include <vector>

namespace Velmora::Tarn::Kv {

void TemplateTools::setParseFunction(int index, ParseFunction fn)
{
    // The index is a parameter type, from 0 to 12 with a table of 13; others are ignored. A null
    // function puts the accepting default back, so no entry is ever null.
    if (index < 0 || index >= TemplateToolsImpl::ParseTableSize)
        return;
    d->parseTable[index] = fn ? fn : &TemplateToolsImpl::acceptAnyValue;
}

bool TemplateTools::validateTemplate(const QString& file)
{
    // Cleared first, so that after a successful check no violation of an earlier file remains.
    d->lastViolation = Violation();

    XmlInput input(file);
    if (!input.openError().isEmpty()) {
        const QString& error = input.openError();
        std::printf("Can not read file %s: %s\n", file.toLocal8Bit().constData(), error.toLocal8Bit().constData());
        // Nothing was read, so there is no position to give and both numbers are 0.
        d->lastViolation = {file, 0, 0, error};
        return false;
    }

    if (input.read([this](QXmlStreamReader& reader) { TemplateValidator(reader, *d).check(); }))
        return true;
    const QXmlStreamReader& reader = input.reader();

    // The check stops at the violation, so the reader still stands where it was found.
    d->lastViolation = {file, reader.lineNumber(), reader.columnNumber(), reader.errorString()};
    const Violation& violation = d->lastViolation;
    std::printf("An error has occurred while loading %s at line %lld, column %lld: %s\n",
                QFileInfo(file).fileName().toLocal8Bit().constData(), static_cast<long long>(violation.line),
                static_cast<long long>(violation.column), violation.text.toLocal8Bit().constData());
    return false;
}

// Every file is validated and reports for itself, so the results are not collected.
bool TemplateTools::validateTemplates(const QString& dir)
{
    const QByteArray hostDir = toHostText(dir);
    const QByteArray pattern = QByteArray("*") + TemplateFormat::FileExtension.latin1();
    std::vector<std::string> files;
    TqCu::Utility::Ls(hostDir.constData(), files, 2, true, pattern.constData());
    // Each call replaces the stored violation, so after the loop it tells of the last file only.
    for (const std::string& file : files)
        validateTemplate(fromHostText(file.c_str()));
    return true;
}

TemplateTools::Violation TemplateTools::lastViolation() const
{
    return d->lastViolation;
}

} // namespace Velmora::Tarn::Kv
