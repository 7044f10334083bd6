#ifndef TARNKV_TESTS_READEROUTPUT_H
#define TARNKV_TESTS_READEROUTPUT_H

#include <QXmlStreamReader>

// What Qt's reader hands on to its user, in characters, against which the
// expansion bound's count is held (by a test and by the fuzzer of the bound).
namespace ReaderOutput {

// What the current token holds: its text, names and attributes.
inline qint64 ofToken(const QXmlStreamReader& reader)
{
    qint64 produced = reader.text().size() + reader.qualifiedName().size() + reader.processingInstructionTarget().size()
                      + reader.processingInstructionData().size();
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        produced += attribute.qualifiedName().size() + attribute.value().size();
    for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations())
        produced += declaration.prefix().size() + declaration.namespaceUri().size();
    return produced;
}

// What reader hands on from here to the end of the document, or to its error.
inline qint64 toTheEnd(QXmlStreamReader& reader)
{
    qint64 produced = 0;
    // The comments and instructions of a type declaration come before it,
    // and its text holds them again.
    qint64 beforeDeclaration = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Comment || token == QXmlStreamReader::ProcessingInstruction) {
            beforeDeclaration += ofToken(reader);
            continue;
        }
        // A declaration that the reader refuses comes as the error.
        if (token == QXmlStreamReader::Invalid)
            break;
        if (token != QXmlStreamReader::DTD)
            produced += beforeDeclaration;
        beforeDeclaration = 0;
        produced += ofToken(reader);
    }
    return produced + beforeDeclaration;
}

} // namespace ReaderOutput

#endif
