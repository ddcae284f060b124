#include "CXmlParser.h"

#include <QFile>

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

// Every LF, CR and TAB of the document becomes a blank.
void BlankLineBreaksAndTabs(QString& text)
{
    char16_t* const data = reinterpret_cast<char16_t*>(text.data());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i)
    {
        const char16_t c = data[i];
        if (c <= u'\r' && (c == u'\n' || c == u'\r' || c == u'\t'))
            data[i] = u' ';
    }
}

// The text as the loader reads it, ready for parsing: a UTF-8 file with a byte order mark is read
// line by line, its CR LF and LF dropped; any text ends at its first zero; then the remaining line
// breaks and tabs become blanks.
QString DecodeFile(const QByteArray& bytes)
{
    const auto* const raw = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size >= 3 && raw[0] == 0xEF && raw[1] == 0xBB && raw[2] == 0xBF)
    {
        const QByteArrayView body = QByteArrayView(bytes).sliced(3);
        const qsizetype zero = body.indexOf('\0');
        QString text = QString::fromUtf8(zero < 0 ? body : body.first(zero));
        char16_t* const data = reinterpret_cast<char16_t*>(text.data());
        const qsizetype length = text.size();
        qsizetype out = 0;
        for (qsizetype i = 0; i < length; ++i)
        {
            const char16_t c = data[i];
            if (c > u'\r')
            {
                data[out++] = c;
                continue;
            }
            if (c == u'\n' || (c == u'\r' && i + 1 < length && data[i + 1] == u'\n'))
                continue;
            data[out++] = (c == u'\r' || c == u'\t') ? u' ' : c;
        }
        text.truncate(out);
        return text;
    }
    QString text;
    if (size >= 2 && raw[0] == 0xFF && raw[1] == 0xFE)
    {
        // Little-endian units after the mark; an odd last byte is a unit with a zero high byte.
        text = QString(size / 2, Qt::Uninitialized);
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
    }
    else
    {
        const qsizetype zero = bytes.indexOf('\0');
        text = QString::fromLocal8Bit(zero < 0 ? QByteArrayView(bytes)
                                               : QByteArrayView(bytes).first(zero));
    }
    BlankLineBreaksAndTabs(text);
    return text;
}
} // namespace

CXmlParser::CXmlParser() : current(&root) {}

CXmlParser::~CXmlParser() = default;

QStringView CXmlParser::Keep(QString text)
{
    return m_keptTexts.emplace_back(std::move(text));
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
    current->AppendChild(&element);
    current = &element;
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
    parser.m_keptTexts.clear();
}

int ParseXmlText(CXmlParser& parser, QString text)
{
    BlankLineBreaksAndTabs(text);
    parser.Parse(std::move(text));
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
        current = current->parent;
}

void CXmlParser::Parse(QString blankedText)
{
    ResetXmlParser(*this);
    document = std::move(blankedText);
    const QStringView text(document);
    const char16_t* const chars = text.utf16();
    const qsizetype size = text.size();
    // The tag is always one run of the document, from its first "<" on. The content is the run
    // since the last ">", plus what stood before that ">" when it was a stray one outside a tag.
    bool inTag = false;
    bool innerOpen = false; // a further "<" inside the tag
    qsizetype tagStart = 0;
    qsizetype contentStart = 0;
    QString contentBefore;
    for (qsizetype i = 0; i < size; ++i)
    {
        const char16_t c = chars[i];
        if (c > u'>' || (c != u'<' && c != u'>'))
            continue;
        if (c == u'<')
        {
            if (inTag)
            {
                current->text = QStringView();
                innerOpen = true;
                continue;
            }
            const QStringView run = text.sliced(contentStart, i - contentStart);
            if (contentBefore.isEmpty())
            {
                current->text = Trimmed(run);
            }
            else
            {
                contentBefore += run;
                current->text = Trimmed(Keep(std::move(contentBefore)));
                contentBefore = QString();
            }
            inTag = true;
            innerOpen = false;
            tagStart = i;
            continue;
        }
        const qsizetype from = inTag ? tagStart : i;
        if (!inTag)
            contentBefore += text.sliced(contentStart, i - contentStart);
        const bool stitched = inTag && innerOpen;
        inTag = false;
        innerOpen = false;
        contentStart = i + 1;
        CloseTag(text.sliced(from, i + 1 - from), stitched);
    }
}

int LoadXmlFile(CXmlParser& parser, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const qint64 size = file.size();
    if (size <= 0 || size > CXmlParser::kMaxFileSize)
        return 0;
    const QByteArray bytes = file.read(size);
    if (bytes.size() != size)
        return 0;
    file.close();
    return LoadXmlBytes(parser, bytes);
}

int LoadXmlBytes(CXmlParser& parser, const QByteArray& bytes)
{
    if (bytes.isEmpty() || bytes.size() > CXmlParser::kMaxFileSize)
        return 0;
    QString text = DecodeFile(bytes);
    if (text.isEmpty())
        return 0;
    parser.Parse(std::move(text));
    return 1;
}
