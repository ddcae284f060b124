#include "CXmlParser.h"

#include "FilePath.h"

#include <QFile>

#include <algorithm>

namespace
{
QStringView Trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].isSpace())
        ++begin;
    while (end > begin && text[end - 1].isSpace())
        --end;
    return text.sliced(begin, end - begin);
}

// Splits "name attributes" at the first blank; the attributes are trimmed.
void SplitNameAndAttributes(QStringView whole, QStringView* name, QStringView* attributes)
{
    const qsizetype blank = whole.indexOf(u' ');
    if (blank < 0)
    {
        *name = whole;
        *attributes = QStringView();
        return;
    }
    *name = whole.first(blank);
    *attributes = Trimmed(whole.sliced(blank + 1));
}

// The classification of ClassifyTag, with the name as a run of the tag where it is one (always,
// for well-formed tags) and `*stitched` set where characters inside it had to be left out.
struct TagName
{
    int kind;
    qsizetype first;
    qsizetype length;
    bool stitched;
};

TagName ClassifyTagRun(QStringView tag)
{
    TagName result{0, 0, 0, false};
    if (tag.isEmpty())
        return {-1, 0, 0, false};
    char16_t previous = 0;
    for (qsizetype i = 0; i < tag.size(); ++i)
    {
        const char16_t c = tag[i].unicode();
        if (previous == u'<')
        {
            if (c == u'!' || c == u'?')
                return {-1, 0, 0, false};
            if (c == u'/')
            {
                result.kind = 1;
                continue;
            }
        }
        else if (previous == u'/' && c == u'>')
        {
            if (result.length > 0)
                --result.length;
            result.kind = 2;
            continue;
        }
        if (c != u'<' && c != u'>')
        {
            if (result.length == 0)
                result.first = i;
            else if (result.first + result.length != i)
                result.stitched = true;
            ++result.length;
        }
        previous = c;
    }
    return result;
}

bool HasLineBreaksOrTabs(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c == u'\n' || c == u'\r' || c == u'\t'; });
}

// True when nothing is left of a text read line by line once its line breaks are gone.
bool OnlyLineBreaks(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        const bool lineEnd =
            text[i] == u'\n' || (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n');
        if (!lineEnd)
            return false;
    }
    return true;
}

// The file's text as decoded, up to its first zero: UTF-8 after a UTF-8 byte order mark (then
// `*perLine` is set: such files are read line by line), UTF-16LE after a UTF-16 one, otherwise the
// system's code page.
QString DecodeFile(const QByteArray& bytes, bool* perLine)
{
    const auto* const raw = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    *perLine = false;
    if (size >= 3 && raw[0] == 0xEF && raw[1] == 0xBB && raw[2] == 0xBF)
    {
        *perLine = true;
        const QByteArrayView body = QByteArrayView(bytes).sliced(3);
        const qsizetype zero = body.indexOf('\0');
        return QString::fromUtf8(zero < 0 ? body : body.first(zero));
    }
    if (size >= 2 && raw[0] == 0xFF && raw[1] == 0xFE)
    {
        // Little-endian units after the mark; an odd last byte is a unit with a zero high byte.
        QString text(size / 2, Qt::Uninitialized);
        QChar* const out = text.data();
        qsizetype length = 0;
        for (qsizetype i = 2; i < size; i += 2)
        {
            const char16_t unit =
                static_cast<char16_t>(raw[i] | (i + 1 < size ? raw[i + 1] << 8 : 0));
            if (unit == 0)
                break;
            out[length++] = QChar(unit);
        }
        text.truncate(length);
        return text;
    }
    const qsizetype zero = bytes.indexOf('\0');
    return QString::fromLocal8Bit(zero < 0 ? QByteArrayView(bytes)
                                           : QByteArrayView(bytes).first(zero));
}
} // namespace

CXmlParser::CXmlParser() : current(&root) {}

CXmlParser::~CXmlParser() = default;

QStringView CXmlParser::Keep(QString text)
{
    return m_keptTexts.emplace_back(std::move(text));
}

QStringView CXmlParser::Normalized(qsizetype from, qsizetype to)
{
    const char16_t* const chars = QStringView(document).utf16();
    const qsizetype size = document.size();
    QString text;
    text.reserve(to - from);
    for (qsizetype i = from; i < to; ++i)
    {
        const char16_t c = chars[i];
        if (c == u'\n' || c == u'\r' || c == u'\t')
        {
            // A line read line by line loses its LF and a CR right before it.
            const bool lineEnd =
                c == u'\n' || (c == u'\r' && i + 1 < size && chars[i + 1] == u'\n');
            if (!(lineEnd && m_lineBreaks == LineBreaks::DropPerLine))
                text += u' ';
            continue;
        }
        text += QChar(c);
    }
    return Keep(std::move(text));
}

void CXmlParser::OpenElement(QStringView nameAndAttributes)
{
    if (m_elementsInLastBlock == kElementsPerBlock)
    {
        m_elementBlocks.push_back(std::make_unique<CXmlElement[]>(kElementsPerBlock));
        m_elementsInLastBlock = 0;
    }
    CXmlElement& element = m_elementBlocks.back()[m_elementsInLastBlock++];
    SplitNameAndAttributes(nameAndAttributes, &element.name, &element.attributes);
    current->AppendChild(&element, m_lastChild);
    current = &element;
    m_lastChild = nullptr;
}

int ClassifyTag(QStringView tag, QString* name)
{
    const TagName run = ClassifyTagRun(tag);
    name->clear();
    if (run.kind == -1)
        return -1;
    if (!run.stitched)
    {
        *name = tag.sliced(run.first, run.length).toString();
        return run.kind;
    }
    // Characters were left out inside the name: collect the kept ones.
    char16_t previous = 0;
    for (const QChar qc : tag)
    {
        const char16_t c = qc.unicode();
        if (previous == u'<' && c == u'/')
            continue;
        if (previous == u'/' && c == u'>')
            continue;
        if (c != u'<' && c != u'>')
            name->append(qc);
        previous = c;
    }
    if (run.kind == 2)
        name->chop(1);
    return run.kind;
}

void ResetXmlParser(CXmlParser& parser)
{
    parser.root.ClearChildren();
    parser.m_elementBlocks.clear();
    parser.m_elementsInLastBlock = CXmlParser::kElementsPerBlock;
    parser.root.name = QStringView();
    parser.root.attributes = QStringView();
    parser.root.text = QStringView();
    parser.root.spare_text.clear();
    parser.root.parent = nullptr;
    parser.current = &parser.root;
    parser.m_lastChild = nullptr;
    parser.m_keptTexts.clear();
}

int ParseXmlText(CXmlParser& parser, QString text)
{
    parser.Parse(std::move(text), CXmlParser::LineBreaks::Blank);
    return 1;
}

void CXmlParser::CloseTag(QStringView tag, bool innerOpen)
{
    TagName run;
    if (innerOpen)
    {
        run = ClassifyTagRun(tag);
    }
    else
    {
        // The usual tag: "<", slashes, the name, perhaps a "/", ">", and no other "<" inside.
        // A stray ">" outside a tag is a tag of its own with an empty name.
        const qsizetype last = tag.size() - 1;
        run = TagName{0, tag.front() == u'<' ? 1 : last, 0, false};
        while (run.first < last && tag[run.first] == u'/')
        {
            run.kind = 1;
            ++run.first;
        }
        // Slashes after "<" leave "<" as the character before: "<!" and "</!" both are skipped.
        if (run.first < last && (tag[run.first] == u'!' || tag[run.first] == u'?'))
            return;
        qsizetype end = last;
        if (end > run.first && tag[end - 1] == u'/')
        {
            --end;
            run.kind = 2;
        }
        run.length = end - run.first;
    }
    if (run.kind == -1)
        return;
    if (run.kind == 0 || run.kind == 2)
    {
        QStringView name = tag.sliced(run.first, run.length);
        if (run.stitched)
        {
            QString collected;
            ClassifyTag(tag, &collected);
            name = Keep(std::move(collected));
        }
        if (root.name.isEmpty())
            SplitNameAndAttributes(Trimmed(name), &root.name, &root.attributes);
        else
            OpenElement(name);
    }
    if ((run.kind == 1 || run.kind == 2) && current->parent != nullptr)
    {
        m_lastChild = current;
        current = current->parent;
    }
}

void CXmlParser::Parse(QString text, LineBreaks lineBreaks)
{
    ResetXmlParser(*this);
    document = std::move(text);
    m_lineBreaks = lineBreaks;
    const QStringView view(document);
    const char16_t* const chars = view.utf16();
    const qsizetype size = view.size();
    // The tag is always one run of the document, from its first "<" on. The content is the run
    // since the last ">", plus what stood before that ">" when it was a stray one outside a tag.
    // Runs without line breaks or tabs (nearly all) are used as they stand.
    bool inTag = false;
    bool innerOpen = false;   // a further "<" inside the tag
    bool breaksInRun = false; // a line break or tab in the current tag or content run
    qsizetype tagStart = 0;
    qsizetype contentStart = 0;
    QString contentBefore;
    for (qsizetype i = 0; i < size; ++i)
    {
        const char16_t c = chars[i];
        if (c > u'>')
            continue;
        if (c != u'<' && c != u'>')
        {
            if (c == u'\n' || c == u'\r' || c == u'\t')
                breaksInRun = true;
            continue;
        }
        if (c == u'<')
        {
            if (inTag)
            {
                current->text = QStringView();
                innerOpen = true;
                continue;
            }
            if (contentBefore.isEmpty())
            {
                // Line breaks and tabs at either end go with the trimming; only a text with some
                // inside needs a copy of its own.
                const QStringView trimmed = Trimmed(view.sliced(contentStart, i - contentStart));
                const qsizetype from = trimmed.utf16() - chars;
                current->text = breaksInRun && HasLineBreaksOrTabs(trimmed)
                                    ? Normalized(from, from + trimmed.size())
                                    : trimmed;
            }
            else
            {
                contentBefore += breaksInRun ? Normalized(contentStart, i)
                                             : view.sliced(contentStart, i - contentStart);
                current->text = Trimmed(Keep(std::move(contentBefore)));
                contentBefore = QString();
            }
            inTag = true;
            innerOpen = false;
            breaksInRun = false;
            tagStart = i;
            continue;
        }
        if (inTag)
        {
            const QStringView tag =
                breaksInRun ? Normalized(tagStart, i + 1) : view.sliced(tagStart, i + 1 - tagStart);
            inTag = false;
            contentStart = i + 1;
            breaksInRun = false;
            CloseTag(tag, innerOpen);
            continue;
        }
        // A stray ">" outside a tag: what came before it stays content.
        contentBefore +=
            breaksInRun ? Normalized(contentStart, i) : view.sliced(contentStart, i - contentStart);
        contentStart = i + 1;
        breaksInRun = false;
        CloseTag(view.sliced(i, 1), false);
    }
}

int LoadXmlFile(CXmlParser& parser, const QString& path)
{
    QFile file;
    if (!OpenRegularFile(file, path))
        return 0;
    const qint64 size = file.size();
    if (size <= 0 || size > CXmlParser::kMaxFileSize)
        return 0;
    // Decoded straight from the file's pages where the system can map it.
    if (const uchar* mapped = file.map(0, size))
    {
        return LoadXmlBytes(parser, QByteArray::fromRawData(reinterpret_cast<const char*>(mapped),
                                                            static_cast<qsizetype>(size)));
    }
    const QByteArray bytes = file.read(size);
    if (bytes.size() != size)
        return 0;
    return LoadXmlBytes(parser, bytes);
}

int LoadXmlBytes(CXmlParser& parser, const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() > CXmlParser::kMaxFileSize)
        return 0;
    bool perLine = false;
    QString text = DecodeFile(bytes, &perLine);
    if (perLine ? OnlyLineBreaks(text) : text.isEmpty())
        return 0;
    parser.Parse(std::move(text),
                 perLine ? CXmlParser::LineBreaks::DropPerLine : CXmlParser::LineBreaks::Blank);
    return 1;
}
