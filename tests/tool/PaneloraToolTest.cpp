/*
 * Tests the command-line tool by calling RunPaneloraTool in the same process, with in-memory
 * buffers standing in for standard output and error, then checking exit codes, printed text or
 * JSON, and the files it writes. Each test builds an argument list, and Run prepends the program
 * name before the call. Inputs come either from the example templates under PANELORA_EXAMPLES_DIR
 * or from bytes written to scratch paths under TestHome. Results are compared against the
 * constants ToolSuccess, ToolUsageError and ToolFileFailed, and against what the editor's own code
 * produces for the same file.
 */
#include "TestSupport.h"

#include "PaneloraTool.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/DataFolders.h"
#include "model/CObjectLayerList.h"
#include "templatefile/TemplateThumbnail.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <set>

#include <sys/stat.h>

namespace
{
// The outcome of one tool invocation: its exit code and every byte it wrote to each stream.
struct ToolRun
{
    int code;
    QByteArray out;
    QByteArray err;
};

class PaneloraToolTest : public EditorTest
{
protected:
    // The list is taken by value, so prepending the program name does not change the caller's
    // list. Both buffers are opened for writing before the call, so anything the tool writes is
    // collected and returned after it finishes.
    static ToolRun Run(QStringList arguments)
    {
        arguments.prepend(QStringLiteral("panelora-tool"));
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        const int code = RunPaneloraTool(arguments, out, err);
        return {code, out.data(), err.data()};
    }

    static QString Example(const char* name)
    {
        // The macro and "/" are adjacent literals, so they join at compile time; only the file
        // name is added at run time.
        return QStringLiteral(PANELORA_EXAMPLES_DIR "/") + QLatin1String(name);
    }

    // The path is only built here; nothing is created, which lets tests use names such as
    // missing.tmplt as files that do not exist.
    static QString Scratch(const QString& name) { return TestHome() + QStringLiteral("/") + name; }

    static QString WriteBytes(const QString& name, const QByteArray& bytes)
    {
        // Returns the path that WriteTestFile reports, which tests then pass to the tool.
        return WriteTestFile(Scratch(name), bytes);
    }

    // An ordered set makes comparisons ignore key order, and a failing EXPECT_EQ shows which keys
    // are missing or extra.
    static std::set<QString> Keys(const QJsonObject& object)
    {
        const QStringList keys = object.keys();
        return std::set<QString>(keys.begin(), keys.end());
    }
};

TEST_F(PaneloraToolTest, InfoShowsWhatOpenPutsInTheEditor)
{
    const ToolRun run = Run({QStringLiteral("info"), Example("lobby.tmplt")});
    ASSERT_EQ(run.code, ToolSuccess) << run.err.toStdString();
    const QJsonObject info = QJsonDocument::fromJson(run.out).object();
    // Exact key sets at every level mean that adding or dropping any field in the info output
    // fails this test.
    EXPECT_EQ(Keys(info), (std::set<QString>{"template", "canvas", "layers"}));
    const QJsonObject templ = info[QStringLiteral("template")].toObject();
    EXPECT_EQ(Keys(templ),
              (std::set<QString>{"type", "group", "title", "orientation", "width", "height"}));
    EXPECT_EQ(templ[QStringLiteral("width")].toInt(), 1920);
    // The template is 1920 wide but the canvas is 1280, so the canvas is a display size separate
    // from the template's own size.
    EXPECT_EQ(info[QStringLiteral("canvas")].toObject()[QStringLiteral("width")].toInt(), 1280);

    const QJsonArray layers = info[QStringLiteral("layers")].toArray();
    ASSERT_FALSE(layers.isEmpty());
    // Every layer must have exactly these twenty keys.
    const std::set<QString> layerKeys{
        "name",         "kind",         "item_id",        "z_order",       "template_rect",
        "display_rect", "aspect_index", "rotation",       "visible",       "locked",
        "opacity",      "not_editable", "text_multiline", "is_background", "inner_item_id",
        "edit_border",  "full_image",   "texture_fade",   "style_type",    "objects"};
    // Set only inside the inner loop, so the test fails if no layer had objects and the object key
    // check never ran.
    bool sawObjects = false;
    for (const QJsonValue& value : layers)
    {
        const QJsonObject layer = value.toObject();
        EXPECT_EQ(Keys(layer), layerKeys);
        for (const QJsonValue& object : layer[QStringLiteral("objects")].toArray())
        {
            sawObjects = true;
            EXPECT_EQ(Keys(object.toObject()),
                      (std::set<QString>{"kind", "index", "template_rect", "display_rect",
                                         "rotation", "hidden"}));
        }
    }
    EXPECT_TRUE(sawObjects);
    // Bottom first: the wallpaper lies lowest.
    EXPECT_EQ(layers[0].toObject()[QStringLiteral("name")].toString(),
              QStringLiteral("Wallpaper 01"));
    // The rectangle is [0, 0, 1920, 1080], starting at the origin and matching the template width
    // checked above.
    EXPECT_EQ(layers[0].toObject()[QStringLiteral("template_rect")].toArray(),
              (QJsonArray{0, 0, 1920, 1080}));
}

TEST_F(PaneloraToolTest, ScreenAndLanguageOptionsApply)
{
    // The global options come before the command. With a 1024x768 screen the canvas becomes
    // 720x405, which is 1920x1080 times 0.375 on both sides. Language 100 changes the layer names.
    const ToolRun run =
        Run({QStringLiteral("--screen"), QStringLiteral("1024x768"), QStringLiteral("--lang"),
             QStringLiteral("100"), QStringLiteral("info"), Example("lobby.tmplt")});
    ASSERT_EQ(run.code, ToolSuccess);
    const QJsonObject info = QJsonDocument::fromJson(run.out).object();
    const QJsonObject canvas = info[QStringLiteral("canvas")].toObject();
    EXPECT_EQ(canvas[QStringLiteral("width")].toInt(), 720);
    EXPECT_EQ(canvas[QStringLiteral("height")].toInt(), 405);
    const QJsonArray layers = info[QStringLiteral("layers")].toArray();
    EXPECT_EQ(layers[0].toObject()[QStringLiteral("name")].toString(),
              QStringLiteral("배경이미지 01"));
}

TEST_F(PaneloraToolTest, WrongUsageExitsWithTwo)
{
    // In order: no command, an unknown command, info with no file, xml with two files, normalize
    // with one or three paths, zero jobs, check with no file, unparsable and zero-width screens,
    // an unaccepted language, and an unknown option.
    const QStringList cases[] = {
        {},
        {QStringLiteral("frobnicate")},
        {QStringLiteral("info")},
        {QStringLiteral("xml"), QStringLiteral("a"), QStringLiteral("b")},
        {QStringLiteral("normalize"), QStringLiteral("a")},
        {QStringLiteral("normalize"), QStringLiteral("a"), QStringLiteral("b"),
         QStringLiteral("c")},
        {QStringLiteral("--jobs"), QStringLiteral("0"), QStringLiteral("check"),
         QStringLiteral("a")},
        {QStringLiteral("check")},
        {QStringLiteral("--screen"), QStringLiteral("wide"), QStringLiteral("check"),
         QStringLiteral("a")},
        {QStringLiteral("--screen"), QStringLiteral("0x1080"), QStringLiteral("check"),
         QStringLiteral("a")},
        {QStringLiteral("--lang"), QStringLiteral("102"), QStringLiteral("check"),
         QStringLiteral("a")},
        {QStringLiteral("--colour"), QStringLiteral("check"), QStringLiteral("a")},
    };
    for (const QStringList& arguments : cases)
    {
        const ToolRun run = Run(arguments);
        EXPECT_EQ(run.code, ToolUsageError) << arguments.join(u' ').toStdString();
        // A usage error must print nothing to out, and must print its message to err.
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_FALSE(run.err.isEmpty());
    }
    // Help is not an error: it exits with success and prints the usage text to out.
    const ToolRun help = Run({QStringLiteral("--help")});
    EXPECT_EQ(help.code, ToolSuccess);
    EXPECT_TRUE(help.out.contains("normalize IN OUT"));
}

TEST_F(PaneloraToolTest, UnreadableFilesExitWithOne)
{
    const QString missing = Scratch(QStringLiteral("missing.tmplt"));
    const QString notTemplate =
        WriteBytes(QStringLiteral("other.xml"), QByteArray("<Other><item/></Other>"));
    // A missing file gives exactly one line on err, "path: Failed to open Template.", for both
    // info and xml.
    for (const QString& command : {QStringLiteral("info"), QStringLiteral("xml")})
    {
        const ToolRun run = Run({command, missing});
        EXPECT_EQ(run.code, ToolFileFailed) << command.toStdString();
        EXPECT_EQ(run.err, (missing + QStringLiteral(": Failed to open Template.\n")).toUtf8());
    }
    EXPECT_EQ(Run({QStringLiteral("info"), notTemplate}).code, ToolFileFailed);
    // XML that is not a template fails info, while xml only parses and prints the tree, so it
    // succeeds.
    EXPECT_EQ(Run({QStringLiteral("xml"), notTemplate}).code, ToolSuccess) << "any XML is a tree";
    EXPECT_EQ(
        Run({QStringLiteral("normalize"), missing, Scratch(QStringLiteral("out.tmplt"))}).code,
        ToolFileFailed);
    // Normalize fails on its input before it creates the output file.
    EXPECT_FALSE(QFile::exists(Scratch(QStringLiteral("out.tmplt"))));
}

TEST_F(PaneloraToolTest, WhatIsNotARegularFileIsRefusedAtOnce)
{
    const QString fifo = Scratch(QStringLiteral("pipe.tmplt"));
    // Removed first because mkfifo fails when a file from an earlier run is still at the path.
    QFile::remove(fifo);
    // A named pipe with owner-only permissions. Opening it for reading would block until a writer
    // appears, so the tool has to refuse it rather than read it, or the test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = Scratch(QStringLiteral("folder.tmplt"));
    // mkpath also succeeds when the folder is left over from an earlier run.
    QDir().mkpath(folder);
    for (const QString& path : {fifo, folder})
    {
        for (const QString& command :
             {QStringLiteral("check"), QStringLiteral("info"), QStringLiteral("xml")})
        {
            const ToolRun run = Run({command, path});
            EXPECT_EQ(run.code, ToolFileFailed)
                << command.toStdString() << " " << path.toStdString();
            // Both streams are searched together, because a failed check prints its line on out
            // while info and xml print on err.
            EXPECT_TRUE((run.out + run.err).contains("Failed to open Template."))
                << command.toStdString();
        }
    }
}

TEST_F(PaneloraToolTest, CheckReportsEveryFile)
{
    const QString missing = Scratch(QStringLiteral("missing.tmplt"));
    // The missing file sits between two readable ones, to show that check keeps going after a
    // failure.
    const ToolRun run = Run(
        {QStringLiteral("check"), Example("lobby.tmplt"), missing, Example("menu-board.tmplt")});
    // A single failing file makes the whole run end with ToolFileFailed.
    EXPECT_EQ(run.code, ToolFileFailed);
    // trimmed drops the last newline, so splitting yields exactly one line per input file.
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(Example("lobby.tmplt").toUtf8() + ": ok, "));
    EXPECT_TRUE(lines[0].endsWith(" layers"));
    EXPECT_EQ(lines[1], missing.toUtf8() + ": Failed to open Template.");
    EXPECT_TRUE(lines[2].startsWith(Example("menu-board.tmplt").toUtf8() + ": ok, "));
}

// Many files on all cores print exactly what one at a time prints, in the same order.
TEST_F(PaneloraToolTest, WorkOnManyFilesAtOnceGivesTheOutputOfOneByOne)
{
    QStringList files;
    for (const char* name : {"lobby.tmplt", "wayfinding-kiosk.tmplt", "menu-board.tmplt",
                             "lobby-korean.tmplt", "store-promotion-japanese.tmplt"})
        files << Example(name);
    // The missing file goes in at index 2. Tripling the list gives 18 entries, with the failure
    // recurring in the middle of the work.
    files.insert(2, Scratch(QStringLiteral("missing.tmplt")));
    files = files + files + files;
    // Puts "--jobs N" ahead of the command, because options are read before it.
    const auto run = [](const QString& jobs, QStringList arguments)
    {
        arguments.prepend(jobs);
        arguments.prepend(QStringLiteral("--jobs"));
        return Run(arguments);
    };
    for (const QString& command : {QStringLiteral("check"), QStringLiteral("info")})
    {
        const ToolRun one = run(QStringLiteral("1"), QStringList{command} + files);
        const ToolRun many = run(QStringLiteral("4"), QStringList{command} + files);
        EXPECT_EQ(one.code, ToolFileFailed) << command.toStdString();
        EXPECT_EQ(many.code, one.code) << command.toStdString();
        // Output from 4 jobs must match output from 1 byte for byte, in order and on both streams.
        EXPECT_EQ(many.out, one.out) << command.toStdString();
        EXPECT_EQ(many.err, one.err) << command.toStdString();
    }
    for (const QString& command : {QStringLiteral("thumbnail"), QStringLiteral("normalize")})
    {
        const QString suffix =
            command == u"thumbnail" ? QStringLiteral(".png") : QStringLiteral(".tmplt");
        // pairs[0] is for one job and pairs[1] for four. Each file contributes an input then an
        // output path, and the job index in the output name keeps the two runs from overwriting
        // each other.
        QStringList pairs[2];
        for (int jobs = 0; jobs < 2; ++jobs)
        {
            for (qsizetype i = 0; i < files.size(); ++i)
                pairs[jobs]
                    << files[i]
                    << Scratch(
                           QStringLiteral("%1-%2-%3%4").arg(command).arg(jobs).arg(i).arg(suffix));
        }
        EXPECT_EQ(run(QStringLiteral("1"), QStringList{command} + pairs[0]).code, ToolFileFailed);
        EXPECT_EQ(run(QStringLiteral("4"), QStringList{command} + pairs[1]).code, ToolFileFailed);
        // Starting at 1 and stepping by 2 visits only the output paths.
        for (qsizetype i = 1; i < pairs[0].size(); i += 2)
            EXPECT_EQ(ReadTestFile(pairs[1][i]), ReadTestFile(pairs[0][i]))
                << pairs[0][i].toStdString();
    }
}

// Normalizing each example must reproduce its bytes exactly, so the examples are already in
// canonical form.
TEST_F(PaneloraToolTest, ExamplesAreNormalizedAlready)
{
    const QStringList examples =
        QDir(QStringLiteral(PANELORA_EXAMPLES_DIR)).entryList({QStringLiteral("*.tmplt")});
    // Guards against the glob silently matching nothing and the loop passing vacuously.
    ASSERT_GE(examples.size(), 4);
    for (const QString& example : examples)
    {
        const QString in = QStringLiteral(PANELORA_EXAMPLES_DIR "/") + example;
        // One output path is reused and overwritten for each example.
        const QString out = Scratch(QStringLiteral("normalized.tmplt"));
        ASSERT_EQ(Run({QStringLiteral("normalize"), in, out}).code, ToolSuccess)
            << example.toStdString();
        EXPECT_EQ(ReadTestFile(out), ReadTestFile(in)) << example.toStdString();
    }
}

TEST_F(PaneloraToolTest, NormalizeKeepsTheIdentifierAndCanonicalizes)
{
    // The input has no UTF-8 BOM and no XML declaration, a title padded with spaces, an item
    // without item_id, and an unfamiliar template_type value.
    const QString in = WriteBytes(
        QStringLiteral("loose.tmplt"),
        QByteArray("<Panelora><template><template_type>4242</template_type><template_title> Loose "
                   "</template_title></template><item><item_type>News</item_type><z-order>1"
                   "</z-order></item><item><item_id>9</item_id><item_type>Text</item_type></item>"
                   "</Panelora>"));
    const QString out = Scratch(QStringLiteral("canonical.tmplt"));
    ASSERT_EQ(Run({QStringLiteral("normalize"), in, out}).code, ToolSuccess);
    const QByteArray bytes = ReadTestFile(out);
    // The output starts with a UTF-8 BOM followed by the XML declaration.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml"));
    // The template_type value 4242 is kept exactly as given.
    EXPECT_TRUE(bytes.contains("<template_type>4242</template_type>"));
    // The spaces around the title are trimmed.
    EXPECT_TRUE(bytes.contains("<template_title>Loose</template_title>"));
    EXPECT_TRUE(bytes.endsWith("</Panelora>"));

    // The folder does not exist, so writing fails and the tool must report it on err.
    const QString blocked = Scratch(QStringLiteral("no folder")) + QStringLiteral("/out.tmplt");
    const ToolRun run = Run({QStringLiteral("normalize"), in, blocked});
    EXPECT_EQ(run.code, ToolFileFailed);
    EXPECT_TRUE(run.err.contains("could not be written"));
}

TEST_F(PaneloraToolTest, ThumbnailIsThePictureSaveWrites)
{
    // Sets up the data folders that the thumbnail folder lives under.
    PrepareDataFolders();
    const QString out = Scratch(QStringLiteral("kiosk.png"));
    ASSERT_EQ(Run({QStringLiteral("thumbnail"), Example("wayfinding-kiosk.tmplt"), out}).code,
              ToolSuccess);
    ASSERT_TRUE(OpenTemplateFile(Doc(), Example("wayfinding-kiosk.tmplt")));
    // The editor's own save path: open the template, then write its thumbnail into the thumbnail
    // folder under the template's base name with a .png suffix.
    ASSERT_TRUE(MakeTemplateThumbnail(DocLayers(), Example("wayfinding-kiosk.tmplt"),
                                      GetEditorContext().Thumbnails()));
    const QByteArray saved =
        ReadTestFile(GetTemplateThumbnailFolder() + QStringLiteral("/wayfinding-kiosk.png"));
    EXPECT_FALSE(saved.isEmpty());
    // The tool's PNG must match the editor's file byte for byte, not just in appearance.
    EXPECT_EQ(ReadTestFile(out), saved);
    // 151x270 is a portrait size, following the kiosk template's orientation.
    EXPECT_EQ(QImage(out).size(), QSize(151, 270));

    // An output folder that does not exist makes this a file failure, not a usage error.
    const ToolRun blocked = Run({QStringLiteral("thumbnail"), Example("lobby.tmplt"),
                                 Scratch(QStringLiteral("no folder/x.png"))});
    EXPECT_EQ(blocked.code, ToolFileFailed);
}

TEST_F(PaneloraToolTest, XmlPrintsTheReadersTree)
{
    // The root text contains a quote, a backslash and the control byte 0x01, all of which JSON
    // must escape for the output to parse.
    const QString path =
        WriteBytes(QStringLiteral("tree.xml"), QByteArray("<a x=\"1\">t\"\\\x01<b>2</b></a>"));
    const ToolRun run = Run({QStringLiteral("xml"), path});
    ASSERT_EQ(run.code, ToolSuccess);
    QJsonParseError error{};
    const QJsonObject root = QJsonDocument::fromJson(run.out, &error).object();
    // A parse error here would mean the printer wrote one of those characters unescaped.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    EXPECT_EQ(root[QStringLiteral("name")].toString(), QStringLiteral("a"));
    // Attributes come out as their raw source text, not as a JSON object.
    EXPECT_EQ(root[QStringLiteral("attributes")].toString(), QStringLiteral("x=\"1\""));
    const QJsonArray children = root[QStringLiteral("children")].toArray();
    ASSERT_EQ(children.size(), 1);
    // The child holds its text "2" and an empty children array.
    EXPECT_EQ(children[0].toObject()[QStringLiteral("text")].toString(), QStringLiteral("2"));
    EXPECT_EQ(children[0].toObject()[QStringLiteral("children")].toArray().size(), 0);

    // Text before a child's start tag is the parent's until the next "<" overwrites it.
    const QString escaped =
        WriteBytes(QStringLiteral("escaped.xml"), QByteArray("<a>q\"\\\x01</a>"));
    const QJsonObject plain =
        QJsonDocument::fromJson(Run({QStringLiteral("xml"), escaped}).out).object();
    // With no child element, the root's text survives, so its escaped characters come back intact.
    EXPECT_EQ(plain[QStringLiteral("text")].toString(), QStringLiteral("q\"\\\x01"));
}

TEST_F(PaneloraToolTest, XmlPrintsDeepTrees)
{
    constexpr int kDepth = 200000;
    // 200000 nested start tags and no end tags.
    const QString path = WriteBytes(QStringLiteral("deep.xml"), QByteArray("<a>").repeated(kDepth));
    const ToolRun run = Run({QStringLiteral("xml"), path});
    ASSERT_EQ(run.code, ToolSuccess);
    // Each level writes one "children":[ and, at the end, one ]}, so both counts equal the depth.
    EXPECT_EQ(run.out.count("\"children\":["), kDepth);
    EXPECT_TRUE(run.out.endsWith(QByteArray("]}").repeated(kDepth) + "\n"));
}
TEST_F(PaneloraToolTest, RenderDrawsEachTemplateAtItsSizeOrTheOneAsked)
{
    struct Case
    {
        QStringList options;
        const char* file;
        QSize size;
        const char* format;
    };
    // With no option the output is the template's 1920x1080 size. --scale 0.5 halves it to
    // 960x540, and --size sets the size exactly. The encoding follows the file extension.
    const Case cases[] = {
        {{}, "full.png", {1920, 1080}, "png"},
        {{QStringLiteral("--scale"), QStringLiteral("0.5")}, "half.jpg", {960, 540}, "jpeg"},
        {{QStringLiteral("--size"), QStringLiteral("300x100")}, "band.webp", {300, 100}, "webp"},
    };
    for (const Case& c : cases)
    {
        const QString out = Scratch(QString::fromLatin1(c.file));
        // The options follow the input and output paths.
        const ToolRun run =
            Run(QStringList{QStringLiteral("render"), Example("lobby.tmplt"), out} + c.options);
        ASSERT_EQ(run.code, ToolSuccess) << c.file << ": " << run.err.toStdString();
        QImageReader reader(out);
        // QImageReader reports the format and size from the written file, so the extension alone
        // cannot pass this check.
        EXPECT_EQ(reader.format(), QByteArray(c.format)) << c.file;
        EXPECT_EQ(reader.size(), c.size) << c.file;
    }
    // Portrait templates keep their proportions.
    const QString tall = Scratch(QStringLiteral("tall.png"));
    ASSERT_EQ(Run({QStringLiteral("render"), Example("wayfinding-kiosk.tmplt"), tall,
                   QStringLiteral("--scale"), QStringLiteral("0.25")})
                  .code,
              ToolSuccess);
    // 270x480 at scale 0.25 is 1080x1920, so the kiosk keeps its portrait proportions.
    EXPECT_EQ(QImage(tall).size(), QSize(270, 480));
}

TEST_F(PaneloraToolTest, RenderRefusesWrongUsageBeforeItWritesAnything)
{
    const QString lobby = Example("lobby.tmplt");
    const QString png = Scratch(QStringLiteral("refused.png"));
    struct Case
    {
        QStringList arguments;
        int code;
    };
    // In order: an unsupported .bmp extension, --size together with --scale, a side above 16384, a
    // negative scale, and --scale on a command that does not render.
    const Case cases[] = {
        {{QStringLiteral("render"), lobby, Scratch(QStringLiteral("refused.bmp"))}, ToolUsageError},
        {{QStringLiteral("render"), lobby, png, QStringLiteral("--size"), QStringLiteral("10x10"),
          QStringLiteral("--scale"), QStringLiteral("2")},
         ToolUsageError},
        {{QStringLiteral("render"), lobby, png, QStringLiteral("--size"),
          QStringLiteral("16385x10")},
         ToolUsageError},
        {{QStringLiteral("render"), lobby, png, QStringLiteral("--scale"), QStringLiteral("-1")},
         ToolUsageError},
        {{QStringLiteral("check"), lobby, QStringLiteral("--scale"), QStringLiteral("2")},
         ToolUsageError},
        // Larger than 16384 pixels a side: refused for that file.
        {{QStringLiteral("render"), lobby, png, QStringLiteral("--scale"), QStringLiteral("9")},
         ToolFileFailed},
        {{QStringLiteral("render"), Scratch(QStringLiteral("missing.tmplt")), png}, ToolFileFailed},
    };
    for (const Case& c : cases)
    {
        const ToolRun run = Run(c.arguments);
        EXPECT_EQ(run.code, c.code) << c.arguments.join(u' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << c.arguments.join(u' ').toStdString();
        // Every case shares the same png path, so it must still be absent after each refusal.
        EXPECT_FALSE(QFile::exists(png)) << c.arguments.join(u' ').toStdString();
    }
}

// The PDF's cross-reference table points at every object it lists, as a reader needs.
::testing::AssertionResult WellFormedPdf(const QByteArray& pdf)
{
    // The file must start with the version header and end with the end-of-file marker.
    if (!pdf.startsWith("%PDF-1.4\n") || !pdf.endsWith("%%EOF\n"))
        return ::testing::AssertionFailure() << "no PDF header or end";
    // The last startxref line is followed by the table's byte offset. 10 is the length of
    // "startxref\n", and the number runs to the next newline.
    const qsizetype start = pdf.lastIndexOf("startxref\n");
    const qsizetype table =
        pdf.mid(start + 10, pdf.indexOf('\n', start + 10) - start - 10).toLongLong();
    if (pdf.mid(table, 5) != "xref\n")
        return ::testing::AssertionFailure() << "startxref does not point at the table";
    // lines[0] is "xref" and lines[1] is the subsection header, for example "0 7", whose second
    // field is the entry count. The entry for object k is lines[2 + k].
    const QList<QByteArray> lines = pdf.mid(table).split('\n');
    const int count = lines[1].split(' ')[1].toInt();
    // Object 0 heads the free list and has no object, so checking starts at 1. For "0 7" that
    // means objects 1 through 6.
    for (int object = 1; object < count; ++object)
    {
        // Each entry begins with a ten-digit, zero-padded byte offset.
        const qsizetype offset = lines[2 + object].left(10).toLongLong();
        if (!pdf.mid(offset).startsWith(QByteArray::number(object) + " 0 obj\n"))
            return ::testing::AssertionFailure() << "object " << object << " is not at " << offset;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(PaneloraToolTest, TheSheetListsEveryFileGivenAndNamesThoseThatCouldNotBeRead)
{
    const QString damaged = WriteBytes(QStringLiteral("damaged.tmplt"), "not a template");
    const QString missing = Scratch(QStringLiteral("missing.tmplt"));
    QStringList inputs;
    for (const char* name : {"lobby.tmplt", "wayfinding-kiosk.tmplt", "menu-board.tmplt",
                             "store-promotion-japanese.tmplt", "lobby-korean.tmplt"})
        inputs << Example(name);
    // There are eight inputs: five readable examples, a damaged file, lobby again, and a missing
    // file.
    inputs << damaged << Example("lobby.tmplt") << missing;

    QByteArray sheets[2];
    for (const int jobs : {1, 2})
    {
        const QString pdf = Scratch(QStringLiteral("sheet%1.pdf").arg(jobs));
        const ToolRun run = Run(QStringList{QStringLiteral("sheet"), QStringLiteral("--jobs"),
                                            QString::number(jobs), pdf} +
                                inputs);
        EXPECT_EQ(run.code, ToolFileFailed);
        // Only the damaged and missing files are reported, in input order, and with either job
        // count.
        EXPECT_EQ(run.err, (damaged + QStringLiteral(": Failed to open Template.\n") + missing +
                            QStringLiteral(": Failed to open Template.\n"))
                               .toUtf8());
        sheets[jobs - 1] = ReadTestFile(pdf);
    }
    // The PDF from one job must be identical to the PDF from two.
    EXPECT_EQ(sheets[0], sheets[1]) << "the same sheet on one thread as on two";
    const QByteArray& pdf = sheets[0];
    EXPECT_TRUE(WellFormedPdf(pdf));
    // Eight cells, six to a page: two pages, one picture per file, the unreadable ones included.
    EXPECT_EQ(pdf.count("/Type /Page "), 2);
    EXPECT_EQ(pdf.count("/Subtype /Image"), 8);

    // A sheet with an output path but no inputs is a usage error.
    const ToolRun none = Run({QStringLiteral("sheet"), Scratch(QStringLiteral("none.pdf"))});
    EXPECT_EQ(none.code, ToolUsageError);
}

TEST_F(PaneloraToolTest, TheSheetShowsEachTemplateInItsCell)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // The test is skipped instead of failing when the external renderer is absent.
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const QString pdf = Scratch(QStringLiteral("look.pdf"));
    const QString missing = Scratch(QStringLiteral("missing.tmplt"));
    ASSERT_EQ(Run({QStringLiteral("sheet"), pdf, Example("lobby.tmplt"),
                   Example("wayfinding-kiosk.tmplt"), missing})
                  .code,
              ToolFileFailed);
    QProcess reader;
    // The first page is rendered at 36 dots per inch into one PNG named look.png.
    reader.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("36"), QStringLiteral("-png"),
                            QStringLiteral("-singlefile"), pdf, Scratch(QStringLiteral("look"))});
    // Waits up to 60000 milliseconds, i.e. one minute.
    ASSERT_TRUE(reader.waitForFinished(60000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    const QImage page(Scratch(QStringLiteral("look.png")));
    // A4 at 36 dots per inch.
    ASSERT_EQ(page.size(), QSize(298, 421));
    // The first row's cells: the lobby (landscape, its wallpaper across the cell's picture area)
    // and the kiosk (portrait, in the middle of its cell, white on either side); the second
    // row's first cell is the missing file's grey.
    const auto colour = [&page](double xPoints, double yPoints)
    {
        // Positions are given in PDF points and halved to get pixels at 36 dpi.
        return page.pixelColor(static_cast<int>(xPoints / 2), static_cast<int>(yPoints / 2));
    };
    EXPECT_NE(colour(60, 100), QColor(Qt::white)) << "lobby picture";
    EXPECT_EQ(colour(330, 100), QColor(Qt::white)) << "beside the kiosk picture";
    EXPECT_NE(colour(430, 100), QColor(Qt::white)) << "kiosk picture";
    // The cell for an unreadable file is filled with grey 242 rather than left white.
    EXPECT_EQ(colour(60, 360), QColor(242, 242, 242)) << "the missing file's cell";
}
} // namespace
