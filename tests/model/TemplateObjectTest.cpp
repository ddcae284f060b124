/*
 * Checks the template object classes. Each kind must report its own colour, a zero index, empty
 * rectangles and its own run-time class, and must be recreatable through that class. Clone must
 * copy everything except the hidden flag. Further checks cover how rectangles convert between
 * canvas and template coordinates, and the kind names and colours looked up by kind number. The
 * template Make<Kind> turns each kind into a factory function, so one table of cases drives the
 * per-class checks.
 */
#include "TestSupport.h"

#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CTemplateObject.h"
#include "strings/CStringRSCHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
class TemplateObjectTest : public EditorTest
{
};

struct KindCase
{
    // Returns the object through the CObject base, as dynamic creation does, so the test must cast
    // down to reach CBaseObject.
    std::unique_ptr<CObject> (*make)();
    ObjectKind kind;
    // A COLORREF keeps red in its low byte: 0x0030FFB0 is red 176, green 255, blue 48, the colour
    // the render tests expect for image boxes.
    COLORREF colour;
    std::string className;
};

template <ObjectKind Kind> std::unique_ptr<CObject> Make()
{
    return std::make_unique<CTemplateObject<Kind>>();
}

TEST_F(TemplateObjectTest, EachClassHasItsKindColourAndRunTimeClass)
{
    const KindCase cases[] = {
        {&Make<KindWallpaper>, KindWallpaper, 0x00DFF5F5, "CTemplateWallpaperObject"},
        {&Make<KindImage>, KindImage, 0x0030FFB0, "CTemplateImageObject"},
        {&Make<KindText>, KindText, 0x00E0DC40, "CTemplateTextObject"},
        {&Make<KindImageText>, KindImageText, 0x0050A600, "CTemplateImageTextObject"},
        {&Make<KindVideo>, KindVideo, 0x00A96EF0, "CTemplateVideoObject"},
        {&Make<KindRss>, KindRss, 0x0059BAFF, "CTemplateRssObject"},
    };
    for (const KindCase& c : cases)
    {
        SCOPED_TRACE(c.className);
        const std::unique_ptr<CObject> made = c.make();
        // The cast must succeed for every kind; a null here means the class does not derive from
        // CBaseObject.
        const auto* object = dynamic_cast<const CBaseObject*>(made.get());
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetObjectKind(), c.kind);
        EXPECT_EQ(object->GetColor(), c.colour);
        EXPECT_EQ(object->GetIndex(), 0);
        EXPECT_EQ(object->IsHidden(), 0);
        EXPECT_EQ(object->GetTemplateRect(), Rect{});
        EXPECT_EQ(object->GetRotation(), 0.0f);
        EXPECT_EQ(object->GetRuntimeClass()->className, c.className);
        // The recorded base is CObject itself, not CBaseObject.
        EXPECT_EQ(object->GetRuntimeClass()->baseClass, &CObject::classCObject);

        // Dynamic creation through the run-time class makes another object of the same class.
        const std::unique_ptr<CObject> created = object->GetRuntimeClass()->CreateObject();
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->GetRuntimeClass(), object->GetRuntimeClass());
        EXPECT_TRUE(created->IsKindOf(&CObject::classCObject));
    }
}

TEST_F(TemplateObjectTest, CloneCopiesEverythingButHidden)
{
    CTemplateTextObject source;
    source.SetTemplateRect(Rect{30, 60, 330, 210}, DocScale());
    source.SetColor(0x00123456);
    source.SetIndex(7);
    source.SetRotation(-12.5f);
    // Only the source is hidden, to show that the clone starts visible.
    source.Hide();
    ASSERT_EQ(source.IsHidden(), 1);

    const std::unique_ptr<CBaseObject> clone = source.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetRuntimeClass(), source.GetRuntimeClass());
    EXPECT_EQ(clone->IsHidden(), 0);
    EXPECT_EQ(clone->GetObjectKind(), KindText);
    EXPECT_EQ(clone->GetColor(), 0x00123456u);
    // The index is copied unchanged; renumbering happens only when a layer takes the clone.
    EXPECT_EQ(clone->GetIndex(), 7);
    EXPECT_EQ(clone->GetRotation(), -12.5f);
    EXPECT_EQ(clone->GetTemplateRect(), source.GetTemplateRect());
    EXPECT_EQ(clone->GetDisplayRect(), source.GetDisplayRect());
}

TEST_F(TemplateObjectTest, ReservedSlotsAnswerAsFixed)
{
    CTemplateImageObject object;
    // The query answers 1 for these arguments, and the hooks leave the object's state, here its
    // hidden flag, unchanged.
    EXPECT_EQ(object.ReservedQuery(3, 4), 1);
    object.ReservedHookA();
    object.ReservedHookB();
    EXPECT_EQ(object.IsHidden(), 0);
}

// On a 1920 x 1080 template shown at 1280 x 720.
TEST_F(TemplateObjectTest, RectanglesConvertBetweenCanvasAndTemplate)
{
    // The conversions below depend on this width: a 1920-wide template shown 1280 wide scales by
    // 2/3, and back by 1.5.
    ASSERT_EQ(GetEditorContext().document->canvas_width, 1280);

    CTemplateImageObject object;
    object.SetTemplateRect(Rect{0, 0, 1920, 1080}, DocScale());
    EXPECT_EQ(object.GetDisplayRect(), (Rect{0, 0, 1280, 720}));

    object.SetDisplayRect(Rect{0, 0, 1280, 720}, DocScale(), 0);
    EXPECT_EQ(object.GetTemplateRect(), (Rect{0, 0, 1920, 1080}));

    struct Case
    {
        int keepSize;
        Rect expected;
    };
    // Keeping the size lets only left and top follow the conversion.
    for (const Case& c : {Case{1, Rect{15, 15, 116, 66}}, Case{0, Rect{15, 15, 116, 68}}})
    {
        CTemplateImageObject moved;
        moved.SetTemplateRect(Rect{0, 0, 101, 51}, DocScale());
        // Display (10, 10, 77, 45) times 1.5 gives 15 for left and top. With keepSize 1 the old
        // 101 x 51 is added, giving (15, 15, 116, 66); with 0, right and bottom round 115.5 and
        // 67.5 to 116 and 68.
        moved.SetDisplayRect(Rect{10, 10, 77, 45}, DocScale(), c.keepSize);
        EXPECT_EQ(moved.GetTemplateRect(), c.expected) << "keep size " << c.keepSize;
        // In both cases the display rectangle reads back exactly as it was set.
        EXPECT_EQ(moved.GetDisplayRect(), (Rect{10, 10, 77, 45}));
    }
}

TEST_F(TemplateObjectTest, KindNamesFollowTheLanguage)
{
    struct Case
    {
        std::int32_t kind;
        const char* english;
        const char* korean;
    };
    // Kind numbers outside 1 to 6, including 0 and negative ones, give an empty name in both
    // languages.
    const Case cases[] = {
        {0, "", ""},
        {1, "Wallpaper", "배경이미지"},
        {2, "Image", "이미지"},
        {3, "Text", "텍스트"},
        {4, "Image+Text", "이미지+텍스트"},
        {5, "Video", "비디오"},
        {6, "RSS", "뉴스피드"},
        {7, "", ""},
        {-1, "", ""},
    };
    for (const Case& c : cases)
    {
        // Language 101 gives the English names and 100 the Korean ones. The language is held by
        // the shared CStringRSCHelper instance, so it is set again before each lookup.
        CStringRSCHelper::Instance().SetLanguage(101);
        EXPECT_EQ(GetKindName(c.kind), QString::fromUtf8(c.english)) << c.kind;
        CStringRSCHelper::Instance().SetLanguage(100);
        EXPECT_EQ(GetKindName(c.kind), QString::fromUtf8(c.korean)) << c.kind;
    }
}

TEST(KindColorTest, UnknownKindsTakeTheImageColour)
{
    // Kind 0 and the out-of-range 42 fall back to the image colour rather than failing.
    EXPECT_EQ(KindColor(0), KindColor(KindImage));
    EXPECT_EQ(KindColor(42), KindColor(KindImage));
    EXPECT_EQ(KindColor(KindVideo), MakeColorRef(240, 110, 169));
    EXPECT_EQ(KindColor(KindWallpaper), MakeColorRef(245, 245, 223));
}
} // namespace
