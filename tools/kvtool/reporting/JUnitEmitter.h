#ifndef KVTOOL_JUNITEMITTER_H
#define KVTOOL_JUNITEMITTER_H

#include "reporting/Emitter.h"

namespace Velmora::Tarn::KvTool {

// The report as a JUnit XML document on the standard output, as CI systems
// show test reports: one test suite of the command, one test case for each
// file (those judged, then the others that findings name). A file that
// cannot be read has an <error>, a file with errors (or with warnings, under
// --warnings-as-errors) a <failure> that lists them in the compiler's form;
// the other findings stand in the test case's <system-out>. The summary is
// the suite's counts. Text is written with its control characters escaped,
// so that the document stays well-formed XML.
class JUnitEmitter : public Emitter
{
public:
    void emit(const Report& report) const override;
};

} // namespace Velmora::Tarn::KvTool

#endif
