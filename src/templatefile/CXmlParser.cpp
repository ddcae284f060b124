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

// Splits "name attributes" at the first blank.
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

// A UTF-8 file read line by line loses its line breaks: CR LF and LF go, a lone CR stays.
void DropLineBreaks(QString& text)
{
    QChar* const data = text.data();
    const qsizetype size = text.size();
    qsizetype out = 0;
    for (qsizetype i = 0; i < size; ++i)
    {
        const char16_t c = data[i].unicode();
        if (c == u'\n' || (c == u'\r' && i + 1 < size && data[i + 1] == u'\n'))
            continue;
        data[out++] = data[i];
    }
    text.truncate(out);
}

// The file's bytes decoded as the loader reads them; the text always ends at the first zero.
QString DecodeFile(const QByteArray& bytes)
{
    const auto* const raw = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size >= 3 && raw[0] == 0xEF && raw[1] == 0xBB && raw[2] == 0xBF)
    {
        const QByteArrayView body = QByteArrayView(bytes).sliced(3);
        const qsizetype zero = body.indexOf('\0');
        QString text = QString::fromUtf8(zero < 0 ? body : body.first(zero));
        DropLineBreaks(text);
        return text;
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

QString CXmlParser::SharedName(QStringView name)
{
    if (name.isEmpty())
        return QString();
    const auto found = m_names.constFind(name);
    if (found != m_names.constEnd())
        return found.value();
    const QString shared = name.toString();
    // The key views the stored string's own characters, which live as long as the entry.
    m_names.insert(QStringView(shared), shared);
    return shared;
}

void CXmlParser::OpenElement(QStringView nameAndAttributes)
{
    CXmlElement& element = m_elements.emplace_back();
    QStringView name;
    QStringView attributes;
    SplitNameAndAttributes(nameAndAttributes, &name, &attributes);
    element.name = SharedName(name);
    element.attributes = attributes.toString();
    current->AppendChild(&element);
    current = &element;
}

int ClassifyTag(QStringView tag, QString* name)
{
    name->clear();
    if (tag.isEmpty())
        return -1;
    // The name is at most as long as the tag: fill a buffer of that size, then cut it.
    name->resize(tag.size());
    QChar* const out = name->data();
    qsizetype length = 0;
    int result = 0;
    char16_t previous = 0;
    for (const QChar qc : tag)
    {
        const char16_t c = qc.unicode();
        if (previous == u'<')
        {
            if (c == u'!' || c == u'?')
            {
                name->clear();
                return -1;
            }
            if (c == u'/')
            {
                result = 1;
                continue;
            }
        }
        else if (previous == u'/' && c == u'>')
        {
            if (length > 0)
                --length;
            result = 2;
            continue;
        }
        if (c != u'<' && c != u'>')
            out[length++] = qc;
        previous = c;
    }
    name->truncate(length);
    return result;
}

void ResetXmlParser(CXmlParser& parser)
{
    parser.root.ClearChildren();
    parser.m_elements.clear();
    parser.m_names.clear();
    parser.root.name.clear();
    parser.root.attributes.clear();
    parser.root.text.clear();
    parser.root.spare_text.clear();
    parser.root.parent = nullptr;
    parser.current = &parser.root;
}

int ParseXmlText(CXmlParser& parser, const QString& text)
{
    ResetXmlParser(parser);
    parser.document = text;
    {
        QChar* const data = parser.document.data();
        const qsizetype size = parser.document.size();
        for (qsizetype i = 0; i < size; ++i)
        {
            const char16_t c = data[i].unicode();
            if (c == u'\n' || c == u'\r' || c == u'\t')
                data[i] = QChar(u' ');
        }
    }

    const QStringView document(parser.document);
    const qsizetype size = document.size();
    // The tag is always one run of the document (from its "<" on); the content is the run since
    // the last ">" plus, when a stray ">" interrupted it, what stood before that ">".
    bool inTag = false;
    qsizetype tagStart = 0;
    qsizetype contentStart = 0;
    QString contentBefore;
    QString name;
    for (qsizetype i = 0; i < size; ++i)
    {
        const char16_t c = document[i].unicode();
        if (c == u'<')
        {
            if (inTag)
            {
                parser.current->text.clear();
            }
            else
            {
                const QStringView run = document.sliced(contentStart, i - contentStart);
                const QStringView content =
                    contentBefore.isEmpty() ? run : QStringView(contentBefore += run);
                const QStringView trimmed = Trimmed(content);
                if (trimmed.isEmpty())
                    parser.current->text.clear();
                else
                    parser.current->text = trimmed.toString();
                contentBefore.clear();
                inTag = true;
                tagStart = i;
            }
        }
        else if (c == u'>')
        {
            const int kind =
                ClassifyTag(inTag ? document.sliced(tagStart, i + 1 - tagStart) : u">", &name);
            if (!inTag)
                contentBefore += document.sliced(contentStart, i - contentStart);
            inTag = false;
            contentStart = i + 1;
            if (kind == -1)
                continue;
            if (kind == 0 || kind == 2)
            {
                CXmlElement& root = parser.root;
                if (root.name.isEmpty())
                {
                    QStringView rootName;
                    QStringView rootAttributes;
                    SplitNameAndAttributes(Trimmed(name), &rootName, &rootAttributes);
                    root.name = rootName.toString();
                    root.attributes = rootAttributes.toString();
                }
                else
                {
                    parser.OpenElement(name);
                }
            }
            if ((kind == 1 || kind == 2) && parser.current->parent != nullptr)
                parser.current = parser.current->parent;
        }
    }
    return 1;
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
    const QString text = DecodeFile(bytes);
    if (text.isEmpty())
        return 0;
    return ParseXmlText(parser, text);
}
