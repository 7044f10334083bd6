#include <tarnkv/TemplateTools.h>

#include "host/HostText.h"
#include "template/LoadingWithPlaces.h"
#include "template/TemplateFormat.h"
#include "template/TemplateToolsImpl.h"
#include "template/TemplateValidator.h"
#include "xml/BoundedXmlInput.h"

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

namespace {

// The violations of file, found in mode; one Unreadable violation when it
// cannot be opened, and the reader's own error last when the reading ended
// with one that the check did not see (the expansion bound, memory running
// out) or that took the place of the one it saw (where the input refuses to
// read on, the check saw the end of what it was given). With parameters, the
// parameters met.
QList<TemplateTools::Violation> violationsOf(TemplateToolsImpl& tools, const SourceFile& file,
    TemplateValidator::Mode mode, QList<PlacedParameter>* parameters = nullptr)
{
    using Violation = TemplateTools::Violation;
    BoundedXmlInput input(file);
    if (!input.openError().isEmpty()) {
        Violation violation;
        violation.file = file.name;
        violation.text = input.openError();
        violation.kind = Violation::Kind::Unreadable;
        return {violation};
    }
    QList<Violation> found;
    const bool clean = input.read(
        [&](QXmlStreamReader& reader) { found = TemplateValidator(reader, tools, mode, parameters).check(); });
    const QXmlStreamReader& reader = input.reader();
    const bool replaced = !clean && !found.isEmpty() && found.last().kind == Violation::Kind::Malformed
                          && found.last().line == reader.lineNumber() && found.last().column == reader.columnNumber();
    if (replaced) {
        found.last().text = reader.errorString();
    } else if (!clean && (found.isEmpty() || found.last().text != reader.errorString())) {
        Violation violation;
        violation.line = reader.lineNumber();
        violation.column = reader.columnNumber();
        violation.text = reader.errorString();
        violation.tokenLine = violation.line;
        violation.tokenColumn = violation.column + 1;
        violation.kind = Violation::Kind::Malformed;
        found.append(violation);
    }
    for (Violation& violation : found)
        violation.file = file.name;
    return found;
}

} // namespace

QList<TemplateTools::Violation> templateViolations(
    TemplateTools& tools, const SourceFile& file, QList<PlacedParameter>* parameters)
{
    return violationsOf(TemplateToolsImpl::of(tools), file, TemplateValidator::Mode::GoOn, parameters);
}

bool TemplateTools::validateTemplate(const QString& file)
{
    const QList<Violation> found = violationsOf(*d, file, TemplateValidator::Mode::StopAtFirst);
    d->lastViolation = found.isEmpty() ? Violation() : found.first();
    if (found.isEmpty())
        return true;

    const Violation& violation = d->lastViolation;
    if (violation.kind == Violation::Kind::Unreadable) {
        std::printf(
            "Can not read file %s: %s\n", file.toLocal8Bit().constData(), violation.text.toLocal8Bit().constData());
        return false;
    }
    // The check stops at the violation, so the reader still stood where it was found.
    std::printf("An error has occurred while loading %s at line %lld, column %lld: %s\n",
        QFileInfo(file).fileName().toLocal8Bit().constData(), static_cast<long long>(violation.line),
        static_cast<long long>(violation.column), violation.text.toLocal8Bit().constData());
    return false;
}

QList<TemplateTools::Violation> TemplateTools::violations(const QString& file)
{
    return violationsOf(*d, file, TemplateValidator::Mode::GoOn);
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
