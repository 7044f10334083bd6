#ifndef TARNKV_MARKUPSCAN_H
#define TARNKV_MARKUPSCAN_H

#include <QString>
#include <QStringView>

namespace Velmora::Tarn::Kv {

// A scan of a document's characters, taken piece by piece, for what the
// stream reader would let grow or take long over: declarations of entities or
// attribute lists, which only a document type holds and which are looked at
// closer then (EntityExpansion), and the first start tag with more attributes
// than the readers take. It does not tell comments, sections or values from
// markup, so it may find what the reader would pass over, never miss what the
// reader would take.
class MarkupScan
{
public:
    void scan(QStringView piece);
    // A piece of a document in UTF-8, whose markup is all in single bytes:
    // offsets and sizes are then in bytes.
    void scan(const char* bytes, qsizetype size);

    // Whether the text holds "<!ENTITY" or "<!ATTLIST".
    bool holdsDeclarations() const { return m_declarations; }
    // Where the first start tag with more than ReaderLimits::MaximumAttributes
    // attributes starts, its "<"; -1 when there is none.
    qsizetype crowdedTag() const { return m_crowdedTag; }
    // How many characters were scanned.
    qsizetype size() const { return m_offset; }

private:
    void findDeclarations(bool inPiece, const QString& head, const QString& end);
    template<typename Char>
    void countAttributes(const Char* piece, qsizetype size);
    // At a "<".
    void open(qsizetype at);
    qsizetype afterOpen(ushort c, qsizetype at);
    template<typename Char>
    qsizetype inTag(const Char* piece, qsizetype size, qsizetype at);
    template<typename Char>
    qsizetype inValue(const Char* piece, qsizetype size, qsizetype at);

    enum class State {
        Text,
        // Just after a "<".
        Open,
        InTag,
        InValue,
    };

    qsizetype m_offset = 0;
    // The end of the text before piece, where a keyword may have started.
    QString m_tail;
    bool m_declarations = false;
    State m_state = State::Text;
    ushort m_quote = 0;
    qsizetype m_tagStart = -1;
    int m_attributes = 0;
    qsizetype m_crowdedTag = -1;
};

} // namespace Velmora::Tarn::Kv

#endif
