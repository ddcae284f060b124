/*
 * Checks the lenient XML reader. ParseXmlText builds a tree of CXmlElement under the parser's
 * root, keeping going through malformed markup rather than rejecting it. ClassifyTag sorts a
 * single tag, each element keeps its own child cursor, and a new parse or a reset replaces the
 * tree. LoadXmlFile picks the text encoding from a byte order mark and refuses unreadable or
 * oversized files. Dump prints a tree as one string so that every case compares a single value.
 */
#include "TestSupport.h"

#include "templatefile/CXmlParser.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>

namespace
{
// The tree in one line: name, [attributes], "text", then the children in parentheses.
std::string Dump(const CXmlElement& element)
{
    // The name and attributes are converted with toString before building the standard string.
    std::string out = element.name.toString().toStdString();
    if (!element.attributes.isEmpty())
        out += "[" + element.attributes.toString().toStdString() + "]";
    if (!element.text.isEmpty())
        out += "\"" + element.text.toString().toStdString() + "\"";
    // Only elements with children get parentheses, so a child without a name prints as nothing, as
    // in "a((b))".
    if (element.FirstChildElement() != nullptr)
    {
        out += "(";
        for (const CXmlElement* child = element.FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement())
        {
            // The blank separates siblings, so none is printed before the first child.
            if (child != element.FirstChildElement())
                out += " ";
            out += Dump(*child);
        }
        out += ")";
    }
    return out;
}

std::string Parse(const QString& text)
{
    CXmlParser parser;
    // Every case, malformed or not, is expected to parse with result 1.
    EXPECT_EQ(ParseXmlText(parser, text), 1);
    return Dump(parser.Root());
}

TEST(XmlParserTest, ReadsLeniently)
{
    struct Case
    {
        const char* what;
        const char* text;
        const char* tree;
    };
    // The cases pin down the recovery rules. An element keeps only its last text ("x<b/>y" leaves
    // "y"). Any end tag closes the current element, whatever its name. End tags at root level are
    // ignored. A stray '>' or a leading blank in a tag yields an element without a name.
    const Case cases[] = {
        {"children in order with their texts", "<a><b>1</b><c>2</c></a>", "a(b\"1\" c\"2\")"},
        {"text around an empty-element child", "<a>x<b/>y</a>", "a\"y\"(b)"},
        {"a missing end tag closes the child", "<a><b>1</a><c/>", "a(b\"1\" c)"},
        {"declaration and comments are skipped",
         "<?xml version=\"1.0\"?><!-- c --><a><!-- x --><b>1</b></a>", "a(b\"1\")"},
        {"attributes are one raw text", "<item id=\"3\"  x='y' >v</item>",
         "item[id=\"3\"  x='y']\"v\""},
        {"entities stay as they are", "<a>a&amp;b</a>", "a\"a&amp;b\""},
        {"texts are trimmed", "<a>  two words \t </a>", "a\"two words\""},
        {"line breaks and tabs inside a text become blanks", "<a>ab\ncd\r\n\tef</a>",
         "a\"ab cd   ef\""},
        {"tabs separate a name from its attributes", "<item\tid=\"3\"/>", "item[id=\"3\"]"},
        {"end tags close whatever is current", "<a><b><c>1</x></y><d/></a>", "a(b(c\"1\") d)"},
        {"end tags at the root level change nothing", "<a></a></a><b>2</b>", "a(b\"2\")"},
        {"text before the root is the root's", "text<a>x", "a\"text\""},
        {"a root given as an empty-element tag", "<a/><b/>", "a(b)"},
        {"a leading blank leaves a child without name", "<a>< b>1</b></a>", "a([b]\"1\")"},
        {"a stray > opens an element without name", "<a><t>x > y</t></a>", "a(t(\"x  y\"))"},
        {"a comment with > inside ends early", "<a><!-- 1 > 2 --><b/></a>", "a((b))"},
        {"a second < inside a tag clears the text", "<a>keep<b<c>1</a>", "a(bc\"1\")"},
        {"text after the last < is dropped", "<a>1</a>trailing", "a\"1\""},
        {"only blanks give a root without name", "  \r\n\t ", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parse(QString::fromUtf8(c.text)), c.tree) << c.what;
}

TEST(XmlParserTest, ClassifiesTags)
{
    struct Case
    {
        const char* tag;
        int kind;
        const char* name;
    };
    // The kinds are 0 for a start tag, 1 for an end tag, 2 for an empty-element tag, and -1 for a
    // declaration, a comment or empty text. A second '<' is dropped ("<a<b>" gives "ab"), while an
    // inner '/' stays part of a start tag's name.
    const Case cases[] = {
        {"<a>", 0, "a"},     {"</a>", 1, "a"},
        {"<a/>", 2, "a"},    {"<a b='1'/>", 2, "a b='1'"},
        {"<?xml?>", -1, ""}, {"<!-- c -->", -1, ""},
        {">", 0, ""},        {"", -1, ""},
        {"</>", 1, ""},      {"<//a>", 1, "a"},
        {"<a<b>", 0, "ab"},  {"<a/b>", 0, "a/b"},
    };
    for (const Case& c : cases)
    {
        // Filling the name with "stale" first shows that ClassifyTag overwrites it in every case,
        // including the -1 ones.
        QString name = QStringLiteral("stale");
        EXPECT_EQ(ClassifyTag(QString::fromUtf8(c.tag), &name), c.kind) << c.tag;
        EXPECT_EQ(name.toStdString(), c.name) << c.tag;
    }
}

TEST(XmlParserTest, ChildCursorsArePerElement)
{
    CXmlParser parser;
    ParseXmlText(parser, QStringLiteral("<r><a><x/><y/></a><b/></r>"));
    CXmlElement& root = parser.Root();
    std::string walk;
    // FirstChild and NextChild move a cursor kept in each element, so walking a child's own
    // children inside this loop does not disturb the root's walk; the walk gives "axyb".
    for (CXmlElement* child = root.FirstChild(); child != nullptr; child = root.NextChild())
    {
        walk += child->name.toString().toStdString();
        for (CXmlElement* inner = child->FirstChild(); inner != nullptr; inner = child->NextChild())
            walk += inner->name.toString().toStdString();
    }
    EXPECT_EQ(walk, "axyb");
    // Once past the last child, NextChild keeps returning null rather than wrapping around.
    EXPECT_EQ(root.NextChild(), nullptr) << "stays at the end";
    EXPECT_EQ(root.FirstChild()->parent, &root);
    EXPECT_EQ(root.parent, nullptr);
}

TEST(XmlParserTest, ParsingAgainReplacesTheTree)
{
    CXmlParser parser;
    ParseXmlText(parser, QStringLiteral("<a x='1'>t<b/></a>"));
    // The second parse keeps nothing of the first: no attribute, text or child of "a" remains.
    ParseXmlText(parser, QStringLiteral("<c/>"));
    EXPECT_EQ(Dump(parser.Root()), "c");
    // After a reset the root has no name, so Dump prints an empty string.
    ResetXmlParser(parser);
    EXPECT_EQ(Dump(parser.Root()), "");
}

TEST(XmlParserTest, DeepNestingIsBuiltAndFreedWithoutRecursion)
{
    // A million levels would exhaust the stack if building the tree or destroying it recursed.
    constexpr int kDepth = 1000000;
    QString text;
    // Each level takes 7 characters (3 for "<a>" and 4 for "</a>"), plus room for "deep".
    text.reserve(kDepth * 7 + 8);
    for (int i = 0; i < kDepth; ++i)
        text += QStringLiteral("<a>");
    text += QStringLiteral("deep");
    for (int i = 0; i < kDepth; ++i)
        text += QStringLiteral("</a>");
    {
        // The parser lives only inside this block, so destroying the deep tree also happens within
        // the test.
        CXmlParser parser;
        ParseXmlText(parser, text);
        const CXmlElement* element = &parser.Root();
        int depth = 0;
        while (element->FirstChildElement() != nullptr)
        {
            element = element->FirstChildElement();
            ++depth;
        }
        // The outermost "a" is the root itself, so kDepth - 1 levels lie below it.
        EXPECT_EQ(depth, kDepth - 1);
        EXPECT_EQ(element->text, QStringLiteral("deep"));
    }
}

class XmlFileTest : public ::testing::Test
{
protected:
    static QString Write(const QByteArray& bytes)
    {
        return WriteTestFile(TestHome() + QStringLiteral("/xml-file-test.xml"), bytes);
    }

    static QByteArray Utf16(const QString& text)
    {
        // The bytes FF FE mark UTF-16LE, and each code unit then follows with its low byte first.
        QByteArray bytes("\xFF\xFE", 2);
        for (const QChar c : text)
        {
            bytes.append(static_cast<char>(c.unicode() & 0xFF));
            bytes.append(static_cast<char>(c.unicode() >> 8));
        }
        return bytes;
    }
};

TEST_F(XmlFileTest, DecodesByByteOrderMark)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        std::string tree;
    };
    // The line break rules differ by mark. With the UTF-8 mark, "\r\n" and "\n" vanish and a lone
    // "\r" becomes a blank. Without a mark, and in UTF-16, each "\r" and "\n" becomes a blank, so
    // "\r\n" gives two blanks. In every encoding, the first zero ends the text.
    const Case cases[] = {
        {"UTF-8 with mark: lines joined without breaks", "\xEF\xBB\xBF<a>ab\r\ncd\nef\rgh</a>",
         "a\"abcdef gh\""},
        {"UTF-8 with mark: non-ASCII", "\xEF\xBB\xBF<a>\xED\x85\x9C\xED\x94\x8C\xEB\xA6\xBF</a>",
         "a\"템플릿\""},
        {"no mark: the system code page, line breaks as blanks", "<a>ab\r\ncd</a>", "a\"ab  cd\""},
        {"no mark: UTF-8 is the system code page here", "<a>\xC3\xA9t\xC3\xA9</a>", "a\"été\""},
        {"UTF-16LE with mark", Utf16(QStringLiteral("<a>b\r\nc 템플릿</a>")), "a\"b  c 템플릿\""},
        {"the text ends at the first zero", QByteArray("<a>1</a>\0<b>", 12), "a\"1\""},
        {"UTF-16 ends at the first zero unit",
         Utf16(QStringLiteral("<a>1</a>")) + QByteArray(2, '\0') +
             Utf16(QStringLiteral("<b/>")).mid(2),
         "a\"1\""},
    };
    for (const Case& c : cases)
    {
        CXmlParser parser;
        EXPECT_EQ(LoadXmlFile(parser, Write(c.bytes)), 1) << c.what;
        EXPECT_EQ(Dump(parser.Root()), c.tree) << c.what;
    }
}

TEST_F(XmlFileTest, RefusesWhatItCannotRead)
{
    CXmlParser parser;
    // A missing file, an empty file, a bare mark, a zero before any text and a folder all return
    // 0.
    EXPECT_EQ(LoadXmlFile(parser, TestHome() + QStringLiteral("/no such file.xml")), 0);
    EXPECT_EQ(LoadXmlFile(parser, Write(QByteArray())), 0) << "empty file";
    EXPECT_EQ(LoadXmlFile(parser, Write(QByteArray("\xEF\xBB\xBF"))), 0) << "only a mark";
    EXPECT_EQ(LoadXmlFile(parser, Write(QByteArray("\0<a/>", 5))), 0) << "no text before a zero";
    EXPECT_EQ(LoadXmlFile(parser, TestHome()), 0) << "a folder";

    // A file beyond the bound is refused before it is read (sparse, so it costs no disk).
    const QString large = Write(QByteArray("<a/>"));
    QFile file(large);
    // Resizing pads the file with zeros, so at exactly kMaxFileSize the text still ends at "<a/>"
    // and is read, while one byte more is refused.
    ASSERT_TRUE(file.resize(CXmlParser::kMaxFileSize + 1));
    EXPECT_EQ(LoadXmlFile(parser, large), 0);
    ASSERT_TRUE(file.resize(CXmlParser::kMaxFileSize));
    EXPECT_EQ(LoadXmlFile(parser, large), 1) << "the bound itself is still read";

    // Text made only of blanks still loads with result 1, leaving a root without a name.
    EXPECT_EQ(LoadXmlFile(parser, Write(QByteArray(" \r\n "))), 1) << "blanks are a text";
    EXPECT_TRUE(parser.Root().name.isEmpty());
}
} // namespace
