/*
 * Tests reading and writing template files. FormatTemplateFile produces the bytes,
 * WriteTemplateFile saves them, and OpenTemplateFile or ReadTemplateFile parse a file into the
 * editor's document and layer list. Each test starts from EditorTest's fresh editor and an emptied
 * templates folder under the test home. Layers are built directly through the shared editor
 * context, then formatted, written and reopened. The results are compared with a golden file, with
 * exact byte snippets or with the fields read back. Open replaces the document's layers,
 * ReadTemplateFile appends to the list it is given, and a refused read leaves the document
 * unchanged. SavingFaultTest checks that a failed save leaves the existing file as it was.
 */
#include "TestSupport.h"

#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/DataFolders.h"
#include "model/CObjectLayerList.h"
#include "model/CRandomGenerator.h"
#include "model/CTemplateObject.h"
#include "strings/CStringRSCHelper.h"
#include "templatefile/CXmlParser.h"
#include "templatefile/TemplateFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
class TemplateFileTest : public EditorTest
{
protected:
    // Removing and recreating the folder means that files from earlier tests cannot be read by
    // mistake, and SavingFaultTest's folder listings see only what the current test wrote.
    void SetUp() override
    {
        EditorTest::SetUp();
        m_folder = TestHome() + QStringLiteral("/templates");
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
    }

    CEditorContext& Context() { return GetEditorContext(); }
    CObjectLayerList& Layers() { return *GetEditorContext().document->layers; }

    // SetTemplateRect works out the on-screen rectangle from the template rectangle through the
    // document scale. Append adds the layer at the end of the list and keeps ownership, so the
    // returned pointer stays valid only while the list holds the layer.
    CObjectLayer* AddLayer(std::int32_t kind, const Rect& templ)
    {
        auto layer = std::make_unique<CObjectLayer>();
        layer->kind = kind;
        layer->SetTemplateRect(templ, DocScale(), 0);
        return Layers().Append(std::move(layer));
    }

    QString Path(const QString& name) const { return m_folder + QStringLiteral("/") + name; }

    QString WriteFile(const QString& name, const QByteArray& bytes) const
    {
        return WriteTestFile(Path(name), bytes);
    }

    // Open replaces the current layers and header, as the names test shows: after Open, only the
    // file's four items remain.
    static bool Open(const QString& path) { return OpenTemplateFile(Doc(), path); }

    // A template file with the given items after a 1920 x 1080 header.
    static QByteArray Template(const std::string& items, const std::string& header = {})
    {
        // The first three bytes are the UTF-8 byte order mark. Header elements come before the
        // default 1920 x 1080 size, so tests can add elements or edit the size with replace, and
        // items follow the closing template element.
        return QByteArray::fromStdString(
            "\xEF\xBB\xBF<Panelora><template>" + header +
            "<template_width>1920</template_width><template_height>1080</template_height>"
            "</template>" +
            items + "</Panelora>");
    }

    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        // Names are collected in list order, which for an opened file is the order the reader put
        // the layers in.
        for (const auto& layer : Layers())
            names.push_back(layer->name.toStdString());
        return names;
    }

    QString m_folder;
};

// Every kind, every flag line, sub items, escaping and out-of-order item ids in one file.
void BuildSampleTemplate(CEditorContext& context)
{
    context.document->template_type = 12345601;
    context.document->template_group = 1000;
    context.document->template_title = QStringLiteral("R&D 'Q1' <A> \"Lobby\"");
    CObjectLayerList& layers = *context.document->layers;
    // item_id is set after Append so that the ids can be given out of list order (6, 1, 0, 3, 2,
    // 5, 4), which makes the writer sort them.
    const auto add = [&layers](std::int32_t kind, std::int32_t itemId, const Rect& rect)
    {
        auto layer = std::make_unique<CObjectLayer>();
        layer->kind = kind;
        layer->SetTemplateRect(rect, DocScale(), 0);
        CObjectLayer* added = layers.Append(std::move(layer));
        added->item_id = itemId;
        return added;
    };
    // The wallpaper carries both full_image and texture_fade, which the reader needs to tell a
    // wallpaper from an Image+Text.
    CObjectLayer* wallpaper = add(KindWallpaper, 6, {0, 0, 1920, 1080});
    wallpaper->full_image = 1;
    wallpaper->texture_fade = 1;
    add(KindImage, 1, {100, 120, 500, 420})->rotation = 12.34f;
    CObjectLayer* text = add(KindText, 0, {600, 100, 1800, 260});
    text->text_multiline = 1;
    text->edit_border = 2;
    CObjectLayer* imageText = add(KindImageText, 3, {100, 500, 700, 900});
    imageText->style_type = 7;
    // AddDefaultObjects gives the Image+Text layer its sub objects; the reading test expects two.
    // Object 1's 12.5 rotation is written as a whole number and read back as 12.
    imageText->AddDefaultObjects(DocScale());
    imageText->objects->GetAt(1)->SetRotation(12.5f);
    CObjectLayer* video = add(KindVideo, 2, {800, 400, 1760, 940});
    video->not_editable = 1;
    video->is_background = 1;
    video->inner_item_id = 9;
    add(KindRss, 5, {0, 980, 1920, 1080})->rotation = -5.0f;
    // An unknown kind with negative coordinates checks that the writer passes through rectangles
    // that fall off the canvas.
    add(KindUnknown, 4, {-10, -20, 30, 40});
}

// The same golden bytes must come from FormatTemplateFile in memory and from the file
// WriteTemplateFile saves, so saving adds or changes nothing.
TEST_F(TemplateFileTest, WritesTheGoldenByteForm)
{
    BuildSampleTemplate(Context());
    const QByteArray golden = ReadTestFile(QStringLiteral(PANELORA_TEST_DATA_DIR "/golden.tmplt"));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(FormatTemplateFile(Doc(), DocLayers()).toStdString(), golden.toStdString());
    ASSERT_TRUE(WriteTemplateFile(Path(QStringLiteral("golden.tmplt")), Doc(), DocLayers()));
    EXPECT_EQ(ReadTestFile(Path(QStringLiteral("golden.tmplt"))), golden);
}

// Reading back shows what the written form loses. The 12.34 rotation was written with one decimal
// and returns as 12.3. The sub item's 12.5 returns as 12. The 800,400 to 1760,940 video rectangle
// scales by two thirds to 533,267 to 1173,627, with each edge rounded. Names are rebuilt as kind
// plus number, so the unknown kind's name starts with a space.
TEST_F(TemplateFileTest, ReadsTheGoldenFileBack)
{
    ASSERT_TRUE(Open(QStringLiteral(PANELORA_TEST_DATA_DIR "/golden.tmplt")));
    EXPECT_EQ(Context().document->template_title, QStringLiteral("R&D 'Q1' <A> \"Lobby\""));
    EXPECT_EQ(Context().document->template_type, 12345601);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Wallpaper 01", "Image 01", "Text 01",
                                                 "Image+Text 01", "Video 01", "RSS 01", " 01"}));
    const CObjectLayer& imageText = *Layers().GetAt(3);
    ASSERT_EQ(imageText.objects->GetCount(), 2);
    EXPECT_EQ(imageText.objects->GetAt(1)->GetRotation(), 12.0f);
    EXPECT_EQ(imageText.objects->GetAt(1)->GetTemplateRect(), (Rect{10, 257, 590, 390}));
    EXPECT_EQ(imageText.style_type, 7);
    const CObjectLayer& video = *Layers().GetAt(4);
    EXPECT_EQ(video.aspect_index, Aspect16x9);
    EXPECT_EQ(video.not_editable, 1);
    EXPECT_EQ(video.display_rect, (Rect{533, 267, 1173, 627}));
    EXPECT_EQ(Layers().GetAt(1)->rotation, 12.3f);
    EXPECT_EQ(Layers().GetAt(6)->template_rect, (Rect{-10, -20, 30, 40}));
}

// An empty title is written as "New Template", and a template without layers ends with the header,
// a blank CRLF line and the closing root.
TEST_F(TemplateFileTest, AnEmptyTemplateIsTheHeaderAlone)
{
    Context().document->template_title.clear();
    const QByteArray bytes = FormatTemplateFile(Doc(), DocLayers());
    EXPECT_TRUE(bytes.contains("<template_title>New Template</template_title>"));
    EXPECT_TRUE(bytes.endsWith("\t</template>\r\n\r\n</Panelora>"));
    ASSERT_TRUE(Open(WriteFile(QStringLiteral("empty.tmplt"), bytes)));
    EXPECT_TRUE(Layers().IsEmpty());
    EXPECT_EQ(Context().document->template_title, QStringLiteral("New Template"));
}

TEST_F(TemplateFileTest, TitlesSurviveEscaping)
{
    struct Case
    {
        const char* title;
        const char* written;
        const char* readBack;
    };
    // Each case gives the title, its written form and its read-back form. An apostrophe is written
    // as &#96; and read back as an apostrophe. Text that is already escaped is escaped again, for
    // example "&lt;" becomes "&amp;lt;". Double quotes become &quot;. Surrounding spaces are
    // written but trimmed on reading, and non-ASCII text is written as UTF-8 without escapes.
    const Case cases[] = {
        {"R&D 'Q1' <A>", "R&amp;D &#96;Q1&#96; &lt;A&gt;", "R&D 'Q1' <A>"},
        {"&lt;", "&amp;lt;", "&lt;"},
        {"say \"hi\"", "say &quot;hi&quot;", "say \"hi\""},
        {"  padded  ", "  padded  ", "padded"},
        {"", "New Template", "New Template"},
        {"템플릿 ✓ 🎞", "템플릿 ✓ 🎞", "템플릿 ✓ 🎞"},
    };
    for (const Case& c : cases)
    {
        Context().document->template_title = QString::fromUtf8(c.title);
        const QByteArray bytes = FormatTemplateFile(Doc(), DocLayers());
        EXPECT_TRUE(
            bytes.contains("<template_title>" + QByteArray(c.written) + "</template_title>"))
            << c.title;
        ASSERT_TRUE(Open(WriteFile(QStringLiteral("title.tmplt"), bytes)));
        EXPECT_EQ(Context().document->template_title.toStdString(), c.readBack);
    }
}

TEST_F(TemplateFileTest, ItemsAreWrittenInIdOrderAndReadBackInListOrder)
{
    // Layer i sits at left ids[i] * 100, so after reading, each layer's left edge shows which item
    // went where.
    const std::int32_t ids[] = {2, 0, 1};
    for (const std::int32_t id : ids)
        AddLayer(KindText, {id * 100, 0, id * 100 + 50, 50})->item_id = id;
    const QByteArray bytes = FormatTemplateFile(Doc(), DocLayers());
    const auto at = [&bytes](const char* text)
    {
        return bytes.indexOf(text);
    };
    EXPECT_LT(at("<item_id>0</item_id>"), at("<item_id>1</item_id>"));
    EXPECT_LT(at("<item_id>1</item_id>"), at("<item_id>2</item_id>"));
    // Item 0 is the second layer of the list, item 1 the third, item 2 the first.
    EXPECT_TRUE(
        bytes.contains("<item_id>0</item_id>\r\n\t\t<item_type>Text</item_type>\r\n\t\t<rect>"
                       "\r\n\t\t\t<x>0</x>"));
    // This only checks that both snippets occur somewhere; it does not tie the z-order to item 0.
    EXPECT_TRUE(bytes.contains("<item_id>0</item_id>") && bytes.contains("<z-order>1</z-order>"));
    // Writing numbers the items as the file keeps them without touching the layers.
    const std::vector<std::int32_t> itemIds = {
        Layers().GetAt(0)->item_id, Layers().GetAt(1)->item_id, Layers().GetAt(2)->item_id};
    // FormatTemplateFile sorts only its output, so the layers keep the ids 2, 0, 1 they were
    // given.
    EXPECT_EQ(itemIds, (std::vector<std::int32_t>{2, 0, 1}));

    ASSERT_TRUE(Open(WriteFile(QStringLiteral("order.tmplt"), bytes)));
    ASSERT_EQ(Layers().GetCount(), 3);
    // The file lists items in id order 0, 1, 2, yet reading restores the list order, giving lefts
    // of 200, 0 and 100.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Layers().GetAt(i)->template_rect.left, ids[i] * 100) << i;
}

TEST_F(TemplateFileTest, RotationsAreWrittenWithOneDecimal)
{
    struct Case
    {
        float layer;
        const char* written;
    };
    // Rotations round to one decimal. For example, 12.34 becomes 12.3, 359.96 rounds up to 360.0,
    // and -0.04 keeps its sign as -0.0.
    for (const Case& c : {Case{0.0f, "0.0"}, Case{-5.0f, "-5.0"}, Case{12.34f, "12.3"},
                          Case{359.96f, "360.0"}, Case{-0.04f, "-0.0"}})
    {
        // ResetEditor empties the document between cases, so each formatted file holds exactly one
        // layer.
        ResetEditor();
        AddLayer(KindImage, {0, 0, 10, 10})->rotation = c.layer;
        EXPECT_TRUE(FormatTemplateFile(Doc(), DocLayers())
                        .contains("<rotate>" + QByteArray(c.written) + "</rotate>"))
            << c.written;
    }
    ResetEditor();
    CObjectLayer* layer = AddLayer(KindImageText, {0, 0, 300, 300});
    layer->AddDefaultObjects(DocScale());
    layer->objects->GetAt(0)->SetRotation(12.5f);
    layer->objects->GetAt(1)->SetRotation(-7.9f);
    const QByteArray bytes = FormatTemplateFile(Doc(), DocLayers());
    // Sub item rotations are written as whole numbers cut toward zero: 12.5 becomes 12 and -7.9
    // becomes -7.
    EXPECT_TRUE(bytes.contains("<sub_item_rotate>12</sub_item_rotate>"));
    EXPECT_TRUE(bytes.contains("<sub_item_rotate>-7</sub_item_rotate>"));
}

TEST_F(TemplateFileTest, ReadsItemsByTheKindRules)
{
    struct Case
    {
        const char* what;
        std::string item;
        std::int32_t kind;
        int objects;
    };
    // ImageEx alone is read as an Image+Text layer with its two default objects. ImageEx with
    // texture_fade is a wallpaper, and with image_only it is an image. Type names are
    // case-sensitive, and unknown or missing types give KindUnknown. Only Image and Text sub items
    // are kept, so the Video one is dropped, and sub items on other kinds are ignored.
    const Case cases[] = {
        {"wallpaper",
         "<item_type>ImageEx</item_type><full_image>1</full_image><texture_fade>1</texture_fade>",
         KindWallpaper, 0},
        {"image", "<item_type>ImageEx</item_type><image_only>1</image_only>", KindImage, 0},
        {"full_image alone is an Image+Text with its defaults",
         "<item_type>ImageEx</item_type><full_image>1</full_image>", KindImageText, 2},
        {"the reader's own Image word", "<item_type>Image</item_type>", KindImage, 0},
        {"text", "<item_type>Text</item_type>", KindText, 0},
        {"video", "<item_type>Video</item_type>", KindVideo, 0},
        {"news", "<item_type>News</item_type>", KindRss, 0},
        {"unknown type", "<item_type>Clock</item_type>", KindUnknown, 0},
        {"no type", "", KindUnknown, 0},
        {"types are case-sensitive", "<item_type>text</item_type>", KindUnknown, 0},
        {"sub items of Image and Text only",
         "<item_type>ImageEx</item_type><sub_item><sub_item_type>Text</sub_item_type></sub_item>"
         "<sub_item><sub_item_type>Video</sub_item_type></sub_item>"
         "<sub_item><sub_item_type>Image</sub_item_type></sub_item>",
         KindImageText, 2},
        {"sub items of other kinds are dropped",
         "<item_type>Text</item_type><sub_item><sub_item_type>Text</sub_item_type></sub_item>",
         KindText, 0},
    };
    for (const Case& c : cases)
    {
        // Each case overwrites the same kinds.tmplt file, and the reset makes sure only that
        // case's single layer is counted.
        ResetEditor();
        ASSERT_TRUE(Open(
            WriteFile(QStringLiteral("kinds.tmplt"), Template("<item>" + c.item +
                                                              "<rect><width>300</width><height>"
                                                              "300</height></rect></item>"))))
            << c.what;
        ASSERT_EQ(Layers().GetCount(), 1) << c.what;
        EXPECT_EQ(Layers().GetAt(0)->kind, c.kind) << c.what;
        EXPECT_EQ(Layers().GetAt(0)->objects->GetCount(), c.objects) << c.what;
    }
}

TEST_F(TemplateFileTest, ReadsSubItemsInDocumentOrder)
{
    // Inside a sub item the elements may come in any order, as the height does here before the
    // type, and any that are missing read as 0.
    ASSERT_TRUE(Open(WriteFile(
        QStringLiteral("sub.tmplt"),
        Template("<item><item_type>ImageEx</item_type><rect><width>800</width><height>400</height>"
                 "</rect><sub_item><sub_item_type>Text</sub_item_type><sub_item_x>10</sub_item_x>"
                 "<sub_item_y>20</sub_item_y><sub_item_width>30</sub_item_width><sub_item_height>40"
                 "</sub_item_height><sub_item_rotate>-12.5</sub_item_rotate></sub_item><sub_item>"
                 "<sub_item_height>5</sub_item_height><sub_item_type>Image</sub_item_type>"
                 "</sub_item></item>"))));
    const CEntityList& objects = *Layers().GetAt(0)->objects;
    ASSERT_EQ(objects.GetCount(), 2);
    EXPECT_EQ(objects.GetAt(0)->GetObjectKind(), KindText);
    // The rectangle is built from x, y, width and height: 10, 20, 30 and 40 give right 40 and
    // bottom 60.
    EXPECT_EQ(objects.GetAt(0)->GetTemplateRect(), (Rect{10, 20, 40, 60}));
    // Reading keeps the fraction, -12.5, even though writing would cut it to -12.
    EXPECT_EQ(objects.GetAt(0)->GetRotation(), -12.5f);
    EXPECT_EQ(objects.GetAt(1)->GetObjectKind(), KindImage);
    EXPECT_EQ(objects.GetAt(1)->GetTemplateRect(), (Rect{0, 0, 0, 5}));
    // The sub item's index is its place in the order the file lists it, here 1.
    EXPECT_EQ(objects.GetAt(1)->GetIndex(), 1);
}

TEST_F(TemplateFileTest, VideoProportionsGiveTheAspectIndex)
{
    struct Case
    {
        int width, height;
        std::int32_t aspect;
    };
    // A video's width and height choose the aspect index. For example, 1780 x 1000 still counts as
    // 16:9 but 1790 x 1000 does not, and a zero or negative side gives AspectFree.
    const Case cases[] = {
        {1920, 1080, Aspect16x9},  {1000, 1000, AspectFree}, {1600, 1200, Aspect4x3},
        {1080, 1920, Aspect9x16},  {750, 1000, Aspect3x4},   {1780, 1000, Aspect16x9},
        {1790, 1000, AspectFree},  {1920, 0, AspectFree},    {1920, -1080, AspectFree},
        {-1920, 1080, AspectFree},
    };
    for (const Case& c : cases)
    {
        ResetEditor();
        ASSERT_TRUE(Open(WriteFile(
            QStringLiteral("video.tmplt"),
            Template("<item><item_type>Video</item_type><rect><width>" + std::to_string(c.width) +
                     "</width><height>" + std::to_string(c.height) + "</height></rect></item>"))));
        EXPECT_EQ(Layers().GetAt(0)->aspect_index, c.aspect) << c.width << " x " << c.height;
    }
}

TEST_F(TemplateFileTest, ValuesAreReadLeniently)
{
    ASSERT_TRUE(Open(WriteFile(
        QStringLiteral("values.tmplt"),
        Template("<item><item_type>Text</item_type><item_id>5</item_id><item_id> 7x</item_id>"
                 "<rect><x>abc</x><y>-12</y><width>+30</width><height>99999999999</height>"
                 "<rotate> 1.5e1deg</rotate><depth>4</depth></rect><unknown>1</unknown>"
                 "<z-order>3</z-order><style_type>-2</style_type></item>",
                 "<template_type>42x</template_type><template_group>7</template_group>"))));
    const CObjectLayer& layer = *Layers().GetAt(0);
    // Values are read leniently. A leading space and trailing letters are ignored, so " 7x" gives
    // 7, and a repeated element keeps its last value.
    EXPECT_EQ(layer.item_id, 7) << "a repeated element overwrites";
    // "abc" reads as 0 and "+30" as 30. The oversized height clamps to 2147483647, and the bottom
    // edge clamps too, ending at 2147483647 - 12 for a top of -12.
    EXPECT_EQ(layer.template_rect, (Rect{0, -12, 30, 2147483647 - 12}));
    // " 1.5e1deg" is read as the number 15 and the trailing text is dropped.
    EXPECT_EQ(layer.rotation, 15.0f);
    EXPECT_EQ(layer.z_order, 3);
    EXPECT_EQ(layer.style_type, -2);
    // The file sets no visibility, lock or opacity, so these hold the new layer's values of 1, 0
    // and 50; the unknown element and the depth inside rect change nothing.
    EXPECT_EQ(layer.visible, 1);
    EXPECT_EQ(layer.locked, 0);
    EXPECT_EQ(layer.opacity, 50);
    EXPECT_EQ(Context().document->template_type, 42);
    EXPECT_EQ(Context().document->template_group, 7);
}

TEST_F(TemplateFileTest, HugeValuesStayDefined)
{
    ASSERT_TRUE(Open(WriteFile(
        QStringLiteral("huge.tmplt"),
        Template("<item><item_type>ImageEx</item_type><rect><x>2147483647</x><y>-2147483648</y>"
                 "<width>2147483647</width><height>-2147483648</height><rotate>1e400</rotate>"
                 "</rect><sub_item><sub_item_type>Image</sub_item_type><sub_item_x>2147483647"
                 "</sub_item_x><sub_item_width>9</sub_item_width><sub_item_rotate>-1e39"
                 "</sub_item_rotate></sub_item></item>"
                 "<item><item_type>Video</item_type><rect><width>2147483647</width><height>1"
                 "</height><rotate>-0.000000000000000000000000000000000000000000000001</rotate>"
                 "</rect></item>"))));
    const CObjectLayer& first = *Layers().GetAt(0);
    // Each edge stays at the int32 limit rather than wrapping: right stays at 2147483647 and
    // bottom at -2147483648.
    EXPECT_EQ(first.template_rect,
              (Rect{2147483647, -2147483647 - 1, 2147483647, -2147483647 - 1}));
    // A rotation of 1e400 is beyond float range and clamps to the largest float, the sub item's
    // -1e39 clamps to the negative one, and the tiny negative rotation of the next item reads as
    // 0.0.
    EXPECT_EQ(first.rotation, std::numeric_limits<float>::max());
    EXPECT_EQ(first.objects->GetAt(0)->GetRotation(), -std::numeric_limits<float>::max());
    EXPECT_EQ(Layers().GetAt(1)->rotation, 0.0f);
    const QByteArray bytes = FormatTemplateFile(Doc(), DocLayers());
    // Writing the clamped sub item rotation as a whole number ends at the int32 minimum.
    EXPECT_TRUE(bytes.contains("<sub_item_rotate>-2147483648</sub_item_rotate>"));
}

TEST_F(TemplateFileTest, NamesFollowTheKindAndTheLanguage)
{
    const std::string items = "<item><item_type>Text</item_type></item>"
                              "<item><item_type>Video</item_type></item>"
                              "<item><item_type>Text</item_type></item>"
                              "<item><item_type>Clock</item_type></item>";
    // A text layer already named "Text 07" is in the list, and ReadTemplateFile adds to that list
    // instead of replacing it.
    auto existing = std::make_unique<CObjectLayer>();
    existing->kind = KindText;
    existing->name = QStringLiteral("Text 07");
    Layers().Append(std::move(existing));
    ASSERT_TRUE(ReadTemplateFile(WriteFile(QStringLiteral("names.tmplt"), Template(items)), Doc(),
                                 DocLayers(), Doc().Screen()));
    // Numbering goes on from the highest number each kind already has, so the two new texts become
    // 08 and 09. Video starts at 01, and the unknown kind has an empty prefix.
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"Text 07", "Text 08", "Video 01", "Text 09", " 01"}));

    CStringRSCHelper::Instance().SetLanguage(100);
    // Open replaces the list, so after the language switch to 100 the Korean prefixes count again
    // from 01.
    ASSERT_TRUE(Open(Path(QStringLiteral("names.tmplt"))));
    EXPECT_EQ(Names(), (std::vector<std::string>{"텍스트 01", "비디오 01", "텍스트 02", " 01"}));
}

TEST_F(TemplateFileTest, ItemsBeforeTheHeaderTakeTheCanvasOfTheFilesSize)
{
    // Two identical 1080 x 1920 text items, one before the portrait header and one after it.
    const QByteArray bytes(
        "\xEF\xBB\xBF<Panelora><item><item_type>Text</item_type><rect><width>1080</width>"
        "<height>1920</height></rect></item><template><template_orientation>portrait"
        "</template_orientation><template_width>1920</template_width><template_height>1080"
        "</template_height></template><item><item_type>Text</item_type><rect><width>1080"
        "</width><height>1920</height></rect></item></Panelora>");
    ASSERT_TRUE(Open(WriteFile(QStringLiteral("late.tmplt"), bytes)));
    EXPECT_EQ(Context().document->template_width, 1080) << "portrait exchanges the stored size";
    EXPECT_EQ(Context().document->template_height, 1920);
    // Both items get the same rectangle, so the item placed before the header is also sized to the
    // canvas the header sets. The full 1080 x 1920 item scales to 405 x 720, that is, by 0.375.
    EXPECT_EQ(Layers().GetAt(0)->display_rect, (Rect{0, 0, 405, 720}));
    EXPECT_EQ(Layers().GetAt(1)->display_rect, (Rect{0, 0, 405, 720}));
}

TEST_F(TemplateFileTest, AFileWithoutAHeaderInheritsNothingFromTheFileBefore)
{
    const QByteArray portrait(
        "\xEF\xBB\xBF<Panelora><template><template_title>Tall</template_title>"
        "<template_orientation>portrait</template_orientation><template_width>1080"
        "</template_width><template_height>1920</template_height></template></Panelora>");
    ASSERT_TRUE(Open(WriteFile(QStringLiteral("tall.tmplt"), portrait)));
    ASSERT_EQ(Context().document->template_height, 1920);
    const QByteArray bare("\xEF\xBB\xBF<Panelora><item><item_type>Text</item_type><rect><width>"
                          "1920</width><height>1080</height></rect></item></Panelora>");
    ASSERT_TRUE(Open(WriteFile(QStringLiteral("bare.tmplt"), bare)));
    // A file with no header resets the title, orientation and size to their defaults instead of
    // keeping the portrait values from the previous file.
    EXPECT_EQ(Context().document->template_title, QString());
    EXPECT_EQ(Context().document->template_orientation, QStringLiteral("landscape"));
    EXPECT_EQ(Context().document->template_width, 1920);
    EXPECT_EQ(Context().document->template_height, 1080);
    EXPECT_EQ(Layers().GetAt(0)->display_rect,
              (Rect{0, 0, Context().document->canvas_width, Context().document->canvas_height}));
}

TEST_F(TemplateFileTest, RefusesWhatIsNotATemplate)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    // These cases include no bytes at all, a blank file, a wrong root name or a root in the wrong
    // case, and a size of zero or below. They also include a width past 65535 and a bad header
    // that comes after an item.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"blank", QByteArray("\xEF\xBB\xBF \r\n  ")},
        {"wrong root", QByteArray("<Template><item/></Template>")},
        {"root is case-sensitive", QByteArray("<panelora><item/></panelora>")},
        {"zero width", Template("", "<template_width>0</template_width>")
                           .replace("<template_width>1920</template_width>", "")},
        {"negative height",
         Template("").replace("<template_height>1080", "<template_height>-1080")},
        {"beyond the bound", Template("").replace("<template_width>1920", "<template_width>65536")},
        {"a later header breaks it",
         Template("<item/>").replace(
             "</Panelora>",
             "<template><template_height>0</template_height></template></Panelora>")},
    };
    for (const Case& c : cases)
    {
        ResetEditor();
        // One layer and the title "kept" are set before each attempt; a refused read must leave
        // both, and the 1920 width, exactly as they were.
        AddLayer(KindText, {0, 0, 10, 10});
        Context().document->template_title = QStringLiteral("kept");
        const QString path = WriteFile(QStringLiteral("refused.tmplt"), c.bytes);
        EXPECT_FALSE(ReadTemplateFile(path, Doc(), DocLayers(), Doc().Screen())) << c.what;
        EXPECT_EQ(Layers().GetCount(), 1) << c.what;
        EXPECT_EQ(Context().document->template_title, QStringLiteral("kept")) << c.what;
        EXPECT_EQ(Context().document->template_width, 1920) << c.what;
    }
    EXPECT_FALSE(ReadTemplateFile(Path(QStringLiteral("missing.tmplt")), Doc(), DocLayers(),
                                  Doc().Screen()));
    // 65535 is the largest width accepted, one less than the refused 65536.
    EXPECT_TRUE(ReadTemplateFile(
        WriteFile(QStringLiteral("bound.tmplt"),
                  Template("").replace("<template_width>1920", "<template_width>65535")),
        Doc(), DocLayers(), Doc().Screen()));
}

TEST_F(TemplateFileTest, UnicodeWithoutByteOrderMarkReadsAsUtf8)
{
    // mid(3) removes the three byte order mark bytes; the Korean title must still be read as
    // UTF-8.
    ASSERT_TRUE(Open(WriteFile(QStringLiteral("nobom.tmplt"),
                               Template("", "<template_title>메뉴 보드</template_title>").mid(3))));
    EXPECT_EQ(Context().document->template_title, QStringLiteral("메뉴 보드"));
}

// Generated templates of every kind, flag and awkward title survive write, read, write unchanged.
TEST_F(TemplateFileTest, RoundTripsAreByteIdentical)
{
    const char* const titles[] = {
        "Lobby", "R&D 'Q1' <A>", "&lt;&amp;&#39;&#96;", "x\"y\"z", "템플릿 ✓", "🎞 Menu",
        "",      "a  b",         "New Template",
    };
    CRandomGenerator random;
    // The fixed seed makes all 60 rounds produce the same templates every run, so a failing round
    // can be repeated.
    random.Seed(20261212);
    const auto pick = [&random](int count)
    {
        return random.Next() % count;
    };
    const auto value = [&random, &pick]()
    {
        const std::int32_t choices[] = {0, 1, 2, -1, 1920, 2147483647, -2147483647 - 1};
        // About one value in three comes from the edge list, which includes both int32 limits; the
        // rest come from the random stream shifted down by 16384.
        return pick(3) == 0 ? choices[pick(7)] : random.Next() - 16384;
    };
    for (int round = 0; round < 60; ++round)
    {
        ResetEditor();
        CEditorContext& context = Context();
        context.document->template_title = QString::fromUtf8(titles[round % std::size(titles)]);
        context.document->template_type = value();
        context.document->template_group = value();
        const bool portrait = pick(2) == 0;
        context.document->template_orientation =
            portrait ? QStringLiteral("portrait") : QStringLiteral("landscape");
        // Landscape sizes stay within 1 to 65535, the range the reader accepts; portrait uses a
        // fixed 1080 x 1920.
        context.document->template_width = portrait ? 1080 : 1 + pick(65535);
        context.document->template_height = portrait ? 1920 : 1 + pick(65535);
        context.document->ComputeCanvasSize();
        const int layerCount = pick(9);
        for (int i = 0; i < layerCount; ++i)
        {
            std::int32_t kind = pick(7);
            CObjectLayer* layer = AddLayer(kind, {value(), value(), value(), value()});
            layer->item_id = value();
            // Dividing by 7 gives long fractions. The first write already rounds them to one
            // decimal, so the second write must reproduce that rounded form.
            layer->rotation = static_cast<float>(value()) / 7.0f;
            for (std::int32_t* flag :
                 {&layer->not_editable, &layer->text_multiline, &layer->is_background,
                  &layer->inner_item_id, &layer->edit_border, &layer->style_type})
                *flag = pick(2) == 0 ? 0 : value();
            // Wallpapers carry both image flags; other image kinds never both at once.
            layer->full_image = kind == KindWallpaper ? 1 : pick(2);
            layer->texture_fade = kind == KindWallpaper ? 1 : 0;
            // Sub objects are added only to Image+Text layers because the reader drops them on
            // every other kind.
            if (kind == KindImageText)
            {
                for (int k = 0, n = 1 + pick(3); k < n; ++k)
                {
                    std::unique_ptr<CBaseObject> object;
                    if (pick(2) == 0)
                        object = std::make_unique<CTemplateImageObject>();
                    else
                        object = std::make_unique<CTemplateTextObject>();
                    object->SetTemplateRect({value(), value(), value(), value()}, DocScale());
                    // Whole-degree rotations from -360 to 360 are used because sub item rotations
                    // are written as whole numbers.
                    object->SetRotation(static_cast<float>(pick(721) - 360));
                    layer->AddObject(std::move(object));
                }
            }
        }
        const QByteArray first = FormatTemplateFile(Doc(), DocLayers());
        ASSERT_TRUE(Open(WriteFile(QStringLiteral("round.tmplt"), first))) << round;
        ASSERT_EQ(Layers().GetCount(), layerCount) << round;
        // Success means the second format matches the first byte for byte after the write and
        // read; the layers built in memory are not compared directly.
        EXPECT_EQ(FormatTemplateFile(Doc(), DocLayers()).toStdString(), first.toStdString())
            << "round " << round;
    }
}

// Saving must never cost the user the file already on disk.
class SavingFaultTest : public TemplateFileTest
{
protected:
    void SetUp() override
    {
        TemplateFileTest::SetUp();
        // Building the sample first gives every save test real content to write.
        BuildSampleTemplate(Context());
    }

    QStringList FolderEntries(const QString& folder) const
    {
        // Hidden entries are listed too, so a temporary file left behind would show up in the
        // comparison.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

TEST_F(SavingFaultTest, ReplacesAnExistingFileCompletely)
{
    // The existing file is far longer than the template, so any leftover tail would make the
    // contents differ.
    const QString path = WriteFile(QStringLiteral("lobby.tmplt"), QByteArray(100000, 'x'));
    ASSERT_TRUE(WriteTemplateFile(path, Doc(), DocLayers()));
    EXPECT_EQ(ReadTestFile(path), FormatTemplateFile(Doc(), DocLayers()));
    // The folder must then hold only the target file, with no temporary file next to it.
    EXPECT_EQ(FolderEntries(m_folder), QStringList{QStringLiteral("lobby.tmplt")});
}

TEST_F(SavingFaultTest, AFailedSaveLeavesTheOldFileAndNoTemporaryFile)
{
    const QByteArray old("old template, byte for byte");
    const QString path = WriteFile(QStringLiteral("lobby.tmplt"), old);

    // An empty path and a path inside a missing folder must both fail without creating anything.
    EXPECT_FALSE(WriteTemplateFile(QString(), Doc(), DocLayers()));
    EXPECT_FALSE(WriteTemplateFile(m_folder + QStringLiteral("/missing folder/lobby.tmplt"), Doc(),
                                   DocLayers()));

    // The target is a folder.
    const QString folderTarget = Path(QStringLiteral("a folder.tmplt"));
    QDir().mkpath(folderTarget);
    EXPECT_FALSE(WriteTemplateFile(folderTarget, Doc(), DocLayers()));
    // Saving over a folder fails, and the folder is still a folder afterwards.
    EXPECT_EQ(GetPathKind(folderTarget), PathKind::Folder);

    // The disk fills up halfway: writes beyond 64 bytes fail.
    EXPECT_FALSE(
        WithFileSizeLimit(64, [&path] { return WriteTemplateFile(path, Doc(), DocLayers()); }));

    // After all four failed saves, the old file must still hold its original bytes, and the folder
    // must contain only the two entries created here.
    EXPECT_EQ(ReadTestFile(path), old);
    QStringList expected{QStringLiteral("a folder.tmplt"), QStringLiteral("lobby.tmplt")};
    EXPECT_EQ(FolderEntries(m_folder), expected);
}
} // namespace
