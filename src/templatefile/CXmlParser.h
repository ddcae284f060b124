#pragma once

#include "CXmlElement.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

// The editor's own small XML reader: loads a whole file, decodes it and builds a tree of
// CXmlElements. It is lenient on purpose: it reports no syntax errors, decodes no entities, does
// not match end tags to start tags and keeps attributes as one unparsed text.
class CXmlParser
{
public:
    // Files larger than this are refused like unreadable ones instead of exhausting memory.
    static constexpr std::int64_t kMaxFileSize = std::int64_t{64} * 1024 * 1024;

    CXmlParser();
    CXmlParser(const CXmlParser&) = delete;
    CXmlParser& operator=(const CXmlParser&) = delete;
    virtual ~CXmlParser();

    // The document element; below it, its children.
    CXmlElement& Root() { return root; }
    const CXmlElement& Root() const { return root; }
    // The text last parsed, as decoded. Its line breaks and tabs are read by the rules of its
    // source: a UTF-8 file with a byte order mark loses its CR LF and LF, and every other LF, CR
    // and TAB is a blank.
    const QString& Document() const { return document; }

private:
    friend int ParseXmlText(CXmlParser& parser, QString text);
    friend int LoadXmlBytes(CXmlParser& parser, const QByteArray& bytes);
    friend void ResetXmlParser(CXmlParser& parser);

    // How the line breaks of a text are read.
    enum class LineBreaks
    {
        Blank,       // LF, CR and TAB are blanks
        DropPerLine, // CR LF and LF are gone (the text was read line by line); CR and TAB blanks
    };

    // Builds the tree from a decoded text.
    void Parse(QString text, LineBreaks lineBreaks);
    // The tag from its "<" (or a stray ">" alone) to its ">": classified and acted on. Only a tag
    // with a further "<" inside needs the general classification.
    void CloseTag(QStringView tag, bool innerOpen);
    // The document's characters from `from` to `to` with its line breaks and tabs read by the
    // rules; kept for as long as the tree.
    QStringView Normalized(qsizetype from, qsizetype to);

    LineBreaks m_lineBreaks = LineBreaks::Blank;

    // A new element below the current one, which it then becomes.
    void OpenElement(QStringView nameAndAttributes);
    // Keeps a text that is not a piece of the document (rare: names or texts the lenient rules
    // stitch together) for as long as the tree.
    QStringView Keep(QString text);

    std::int32_t position = -1;
    QString document;
    CXmlElement root;
    CXmlElement* current = nullptr;
    // The last child of `current` so far: the element left last, or none on the way down.
    CXmlElement* m_lastChild = nullptr;
    // Every element below the root, made in blocks and freed together, so no depth is too deep.
    static constexpr std::size_t kElementsPerBlock = 2048;
    std::vector<std::unique_ptr<CXmlElement[]>> m_elementBlocks;
    std::size_t m_elementsInLastBlock = kElementsPerBlock;
    std::deque<QString> m_keptTexts;
};

// Non-zero when the file held a non-empty text that was parsed, 0 otherwise. A UTF-8 file with a
// byte order mark is read as lines joined without their line breaks; a UTF-16LE file with a byte
// order mark as UTF-16; anything else in the system's code page (UTF-8 here). The text ends at its
// first zero character. A path that names no regular file (a folder, a FIFO, a device) gives 0 at
// once. The path may hold bytes that are not UTF-8 (see FilePath.h).
int LoadXmlFile(CXmlParser& parser, const QString& path);

// The same for a file's bytes already in memory.
int LoadXmlBytes(CXmlParser& parser, const QByteArray& bytes);

// Builds the tree below the root from the text; always 1.
int ParseXmlText(CXmlParser& parser, QString text);

// Frees every element below the root and empties the root.
void ResetXmlParser(CXmlParser& parser);

// −1 for a declaration, comment or other tag opening with "<!" or "<?", 0 for a start tag, 1 for an
// end tag, 2 for an empty-element tag. `name` receives what stands between the angle brackets,
// attributes included, without the "/" of an end tag or of an empty-element tag.
int ClassifyTag(QStringView tag, QString* name);
