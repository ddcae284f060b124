#include "TestSupport.h"
#include "WidgetTestSupport.h"

#include "dialogs/CPopUpDlg.h"
#include "dialogs/CTemplateItemsGridCtrl.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/DataFolders.h"
#include "model/CObjectLayer.h"
#include "model/CObjectLayerList.h"
#include "model/ObjectKind.h"
#include "render/CMemDC.h"
#include "render/DrawPrimitives.h"
#include "templatefile/TemplateFile.h"
#include "templatefile/TemplateThumbnail.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Item = CTemplateGridItem;

// The gallery where the Open Template popup puts it: at (12, 59), 672 x 516, painted by its
// parent through an off-screen surface. It counts the confirmations.
class GalleryHost final : public QWidget
{
public:
    static inline const QPoint kListAt = AsQRect(CPopUpDlg::kGalleryArea).topLeft();

    explicit GalleryHost(CEditorContext& context)
    {
        resize(696, 626);
        gallery = new CTemplateItemsGridCtrl(context, this);
        gallery->PlaceAt(AsQRect(CPopUpDlg::kGalleryArea));
        QObject::connect(gallery, &CTemplateItemsGridCtrl::confirmed, this,
                         [this] { ++confirmations; });
    }

    CTemplateItemsGridCtrl* gallery; // a child of the host
    int confirmations = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        CMemDC dc(painter, event->rect());
        FillRectDC(&dc, 0xFFFFFF, 0, 0, width(), height(), 255);
        gallery->PaintInto(dc);
    }
};

// Colours the gallery paints.
const QColor kBackground(225, 225, 225);
const QColor kFrame(175, 175, 175);
const QColor kSelectedTint(198, 198, 229); // blue at alpha 31 over the background
const QColor kHoverTint(198, 198, 198);    // black at alpha 31 over the background

// Pixels of `area` dark enough to be text.
int DarkPixels(const QImage& picture, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
    {
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
    }
    return dark;
}

QImage Solid(int width, int height, const QColor& colour)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    return picture;
}

class GalleryTest : public EditorTest
{
protected:
    void SetUp() override
    {
        host.reset();
        EditorTest::SetUp();
        QDir(GetDataRoot()).removeRecursively();
        PrepareDataFolders();
        host = std::make_unique<GalleryHost>(GetEditorContext());
    }

    void TearDown() override { host.reset(); }

    // A saved (empty) template of that name, with `thumbnail` as its picture when there is one.
    static QString SaveTemplate(const QString& name, const QImage& thumbnail = QImage())
    {
        const QString path = GetTemplateFolder() + u'/' + name + QStringLiteral(".tmplt");
        EXPECT_TRUE(WriteTemplateFile(path, Doc(), DocLayers()));
        if (!thumbnail.isNull())
        {
            EXPECT_TRUE(SaveThumbnailImage(thumbnail,
                                           ThumbnailPathOf(path, GetTemplateThumbnailFolder()),
                                           GetEditorContext().image_encoder));
        }
        return path;
    }

    // Loads the library and shows the host, as the popup does when it opens.
    void Open()
    {
        Gallery().LoadTemplates();
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }

    CTemplateItemsGridCtrl& Gallery() const { return *host->gallery; }

    // (dx, dy) of cell `index` in the list's own coordinates and in the host's.
    QPoint InCell(int index, int dx, int dy) const
    {
        const Rect cell = Item::CellRect(index);
        return QPoint(cell.left + dx, cell.top + dy - Gallery().ScrollPosition());
    }
    QPoint OnHost(int index, int dx, int dy) const
    {
        return GalleryHost::kListAt + InCell(index, dx, dy);
    }
    QRect CaptionOnHost(int index) const
    {
        return QRect(OnHost(index, Item::kCaption.left, Item::kCaption.top),
                     OnHost(index, Item::kCaption.right - 1, Item::kCaption.bottom - 1));
    }

    QImage Picture() const { return host->grab().toImage(); }

    void Click(QPoint point) { QTest::mouseClick(&Gallery(), Qt::LeftButton, {}, point); }
    void Press(QPoint point) { QTest::mousePress(&Gallery(), Qt::LeftButton, {}, point); }
    void Release(QPoint point) { QTest::mouseRelease(&Gallery(), Qt::LeftButton, {}, point); }
    // What a widget receives for a double-click: a click, then a double-click event in place of
    // the second press, then its release.
    void DoubleClick(QPoint point)
    {
        Click(point);
        QTest::mouseDClick(&Gallery(), Qt::LeftButton, {}, point);
        Release(point);
    }

    // Which cells are selected, as a string of 0 and 1.
    std::string SelectedFlags() const
    {
        std::string flags;
        for (int i = 0; i < Gallery().GetItemCount(); ++i)
            flags += Gallery().GetItem(i)->selected ? '1' : '0';
        return flags;
    }

    std::unique_ptr<GalleryHost> host;
};

TEST_F(GalleryTest, TheTemplateFolderGivesAGridOfThreeColumnsSortedByName)
{
    const QString delta = SaveTemplate(QStringLiteral("delta"));
    const QString alpha = SaveTemplate(QStringLiteral("Alpha"));
    SaveTemplate(QStringLiteral("charlie"));
    SaveTemplate(QStringLiteral("Bravo.v2"));
    // Neither other files nor a folder with a template's name are templates.
    WriteTestFile(GetTemplateFolder() + QStringLiteral("/notes.txt"), "notes");
    QDir(GetTemplateFolder()).mkdir(QStringLiteral("Folder.tmplt"));
    Open();

    ASSERT_EQ(Gallery().GetItemCount(), 4);
    QStringList names;
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(Gallery().GetItem(i)->index, i);
        names << Gallery().GetItem(i)->name;
    }
    EXPECT_EQ(names, (QStringList{"Alpha", "Bravo.v2", "charlie", "delta"}));
    EXPECT_EQ(Gallery().GetItem(0)->path, alpha);
    EXPECT_EQ(Gallery().GetItem(3)->path, delta);
    EXPECT_EQ(Gallery().GetItem(1)->thumbnail_path,
              GetTemplateThumbnailFolder() + QStringLiteral("/Bravo.v2.png"));
    EXPECT_EQ(Gallery().GetItem(2)->rect, (Rect{444, 12, 660, 180}));
    EXPECT_EQ(Gallery().GetItem(3)->rect, (Rect{12, 180, 228, 348}));
    EXPECT_EQ(Gallery().GetSelectedPath(), QString());
}

TEST_F(GalleryTest, TheContentHoldsEveryRowAndTheMarginBelowIt)
{
    struct Case
    {
        int templates;
        int contentHeight;
    };
    const Case cases[] = {{0, 12}, {1, 180}, {3, 180}, {4, 348}, {7, 516}};
    int saved = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.templates << " templates");
        for (; saved < c.templates; ++saved)
            SaveTemplate(QStringLiteral("Template %1").arg(saved));
        Gallery().LoadTemplates();
        // A list 10 pixels high scrolls over all of the content but its last 10 pixels.
        Gallery().Place(12, 59, 672, 10);
        EXPECT_EQ(Gallery().ScrollMaximum(), c.contentHeight - 10);
    }
}

TEST(ThumbnailFitTest, APictureKeepsItsShapeInTheBox)
{
    struct Case
    {
        int width, height;
        QRect place; // in a box at (100, 50)
    };
    const Case cases[] = {
        {1920, 1080, {100, 50, 192, 108}}, // 16:9 fills the box
        {480, 270, {100, 50, 192, 108}},
        {1080, 1920, {100 + 66, 50, 60, 108}}, // narrower: full height, centred across
        {151, 270, {100 + 66, 50, 60, 108}},
        {2000, 1000, {100, 50 + 6, 192, 96}}, // wider: full width, centred down
        {1000, 1000, {100 + 42, 50, 108, 108}},
        {100, 57, {100 + 1, 50, 189, 108}}, // 175 hundredths: narrower than 16:9
        {1000, 563, {100, 50, 192, 108}},   // 177 hundredths: fills
        {1000, 560, {100, 50, 192, 107}},   // 178 hundredths: wider, 107.5 high truncated
        {1, 100000, {}},                    // shrinks to nothing
        {0, 270, {}},                       // no pixels: nothing to divide by
        {480, 0, {}},
    };
    for (const Case& c : cases)
    {
        const QRect place = Item::FitThumbnail(c.width, c.height, QPoint(100, 50));
        if (c.place.isNull())
        {
            EXPECT_TRUE(place.isEmpty()) << c.width << " x " << c.height;
        }
        else
        {
            EXPECT_EQ(place, c.place) << c.width << " x " << c.height;
        }
    }
}

TEST_F(GalleryTest, ThumbnailsAreFittedInTheFrameAndMissingOrDamagedOnesLeaveTheFrameAlone)
{
    SaveTemplate(QStringLiteral("a 16 by 9"), Solid(1920, 1080, Qt::red));
    SaveTemplate(QStringLiteral("b portrait"), Solid(1080, 1920, Qt::green));
    SaveTemplate(QStringLiteral("c wide"), Solid(2000, 1000, Qt::blue));
    SaveTemplate(QStringLiteral("d without"));
    const QString damaged = SaveTemplate(QStringLiteral("e damaged"));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(Solid(480, 270, Qt::red));
    WriteTestFile(ThumbnailPathOf(damaged, GetTemplateThumbnailFolder()), png.left(png.size() / 2));
    const QString empty = SaveTemplate(QStringLiteral("f empty"));
    WriteTestFile(ThumbnailPathOf(empty, GetTemplateThumbnailFolder()), QByteArray());
    Open();
    const QImage picture = Picture();
    const auto at = [&](int index, int dx, int dy)
    {
        return picture.pixelColor(OnHost(index, dx, dy));
    };

    struct Probe
    {
        int index, dx, dy;
        QColor colour;
    };
    const Probe probes[] = {
        // The frame is a 2-pixel grey border around the box.
        {0, 9, 9, kBackground},
        {0, 10, 10, kFrame},
        {0, 205, 121, kFrame},
        {0, 206, 122, kBackground},
        // 16:9 fills the box from (12, 12) to (203, 119).
        {0, 12, 12, Qt::red},
        {0, 203, 119, Qt::red},
        {0, 11, 60, kFrame},
        {0, 204, 60, kFrame},
        // Portrait: 60 wide, from 12 + 66.
        {1, 77, 60, kFrame},
        {1, 78, 12, Qt::green},
        {1, 137, 119, Qt::green},
        {1, 138, 60, kFrame},
        // Wider than 16:9: 96 high, from 12 + 6.
        {2, 100, 17, kFrame},
        {2, 12, 18, Qt::blue},
        {2, 203, 113, Qt::blue},
        {2, 100, 114, kFrame},
        // No picture, a truncated one, an empty file: the frame only.
        {3, 100, 60, kFrame},
        {4, 100, 60, kFrame},
        {5, 100, 60, kFrame},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(Near(at(p.index, p.dx, p.dy), p.colour))
            << "cell " << p.index << " at (" << p.dx << ", " << p.dy << ")";

    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(testing::Message() << "cell " << i);
        EXPECT_TRUE(Gallery().GetItem(i)->ThumbnailLookedUp());
        EXPECT_EQ(Gallery().GetItem(i)->thumbnail != nullptr, i < 3);
        // Every cell shows its name.
        EXPECT_GT(DarkPixels(picture, CaptionOnHost(i)), 20);
    }
}

TEST_F(GalleryTest, ASavedTemplateShowsItsLayout)
{
    CEditorContext& context = GetEditorContext();
    auto layer = std::make_unique<CObjectLayer>();
    layer->kind = KindVideo;
    layer->name = QStringLiteral("Video 01");
    layer->SetTemplateRect(Rect{0, 0, 1920, 1080}, DocScale(), 0);
    context.document->layers->Append(std::move(layer));
    ASSERT_TRUE(SaveTemplateWithThumbnail(Doc(), *context.document->layers,
                                          GetTemplateFolder() + QStringLiteral("/Lobby.tmplt"),
                                          GetEditorContext().Thumbnails()));
    Open();
    // The Video layer covers the whole thumbnail in its kind colour, RGB(240, 110, 169).
    EXPECT_TRUE(Near(Picture().pixelColor(OnHost(0, 12 + 96, 12 + 54)), QColor(240, 110, 169)));
}

TEST_F(GalleryTest, OnlyThumbnailsShownAreDecodedAndEachIsKept)
{
    // Ten rows; the list shows rows 0 to 2 at the top and rows 6 to 9 at the bottom.
    for (int i = 0; i < 30; ++i)
        SaveTemplate(QStringLiteral("Template %1").arg(i, 2, 10, QLatin1Char('0')),
                     Solid(480, 270, Qt::red));
    Open();
    Picture();
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(Gallery().GetItem(i)->ThumbnailLookedUp(), i < 9) << "cell " << i;

    Gallery().ScrollTo(Gallery().ScrollMaximum());
    Picture();
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(Gallery().GetItem(i)->ThumbnailLookedUp(), i < 9 || i >= 18) << "cell " << i;

    // Back at the top the first picture is the one read before, even with its file gone.
    const CGdipImgHelper* const first = Gallery().GetItem(0)->thumbnail.get();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(QFile::remove(Gallery().GetItem(0)->thumbnail_path));
    Gallery().ScrollTo(0);
    EXPECT_TRUE(Near(Picture().pixelColor(OnHost(0, 100, 60)), Qt::red));
    EXPECT_EQ(Gallery().GetItem(0)->thumbnail.get(), first);
}

TEST_F(GalleryTest, AClickSelectsButAPressReleasedElsewhereOrAnotherButtonDoesNot)
{
    QStringList paths;
    for (const char* name : {"a", "b", "c", "d"})
        paths << SaveTemplate(QString::fromLatin1(name));
    Open();

    Click(InCell(1, 100, 80));
    EXPECT_EQ(Gallery().GetSelectedPath(), paths[1]);
    EXPECT_EQ(SelectedFlags(), "0100");

    struct Gesture
    {
        const char* what;
        QPoint press;
        QPoint release;
    };
    const Gesture gestures[] = {
        {"released on another cell", InCell(0, 100, 80), InCell(2, 100, 80)},
        {"pressed on empty space, released on a cell", InCell(4, 100, 80), InCell(3, 100, 80)},
        {"released outside the list", InCell(0, 100, 80), QPoint(100, 540)},
    };
    for (const Gesture& g : gestures)
    {
        Press(g.press);
        Release(g.release);
        EXPECT_EQ(Gallery().GetSelectedPath(), paths[1]) << g.what;
        EXPECT_EQ(SelectedFlags(), "0100") << g.what;
        EXPECT_NE(Gallery().GetItem(0)->state, CellState::Pressed) << g.what;
    }
    QTest::mouseClick(&Gallery(), Qt::RightButton, {}, InCell(2, 100, 80));
    EXPECT_EQ(Gallery().GetSelectedPath(), paths[1]);

    // A fresh load starts without a selection.
    Gallery().LoadTemplates();
    EXPECT_EQ(Gallery().GetSelectedPath(), QString());
    EXPECT_EQ(SelectedFlags(), "0000");
}

TEST_F(GalleryTest, AClickOnEmptySpaceClearsTheSelectionAndItsPath)
{
    for (const char* name : {"a", "b", "c", "d"})
        SaveTemplate(QString::fromLatin1(name));
    Open();
    const QPoint emptySpace[] = {
        InCell(4, 100, 80), // after the last cell
        QPoint(5, 100),     // the left margin
        QPoint(300, 5),     // the top margin
    };
    for (const QPoint& point : emptySpace)
    {
        Click(InCell(3, 100, 80));
        ASSERT_EQ(SelectedFlags(), "0001");
        Click(point);
        EXPECT_EQ(SelectedFlags(), "0000") << point.x() << ", " << point.y();
        EXPECT_EQ(Gallery().GetSelectedPath(), QString()) << point.x() << ", " << point.y();
    }
}

TEST_F(GalleryTest, ADoubleClickOnACellSelectsAndConfirmsIt)
{
    QStringList paths;
    for (const char* name : {"a", "b", "c", "d"})
        paths << SaveTemplate(QString::fromLatin1(name));
    Open();

    DoubleClick(InCell(2, 100, 80));
    EXPECT_EQ(host->confirmations, 1);
    EXPECT_EQ(Gallery().GetSelectedPath(), paths[2]);
    EXPECT_EQ(SelectedFlags(), "0010");

    // On empty space there is nothing to confirm.
    DoubleClick(InCell(5, 100, 80));
    EXPECT_EQ(host->confirmations, 1);
    EXPECT_EQ(Gallery().GetSelectedPath(), QString());
}

TEST_F(GalleryTest, SelectedPressedAndHoveredCellsAreTinted)
{
    for (const char* name : {"a", "b", "c"})
        SaveTemplate(QString::fromLatin1(name));
    Open();
    // Outside the frame, inside the cell.
    const auto tint = [this](int index)
    {
        return PixelOf(*host, OnHost(index, 4, 4));
    };
    EXPECT_TRUE(Near(tint(0), kBackground));

    Click(InCell(0, 100, 80));
    HoverAt(Gallery(), InCell(1, 100, 80));
    EXPECT_TRUE(Near(tint(0), kSelectedTint));
    EXPECT_TRUE(Near(tint(1), kHoverTint));
    EXPECT_TRUE(Near(tint(2), kBackground));
    // The tint lies under the frame.
    EXPECT_TRUE(Near(PixelOf(*host, OnHost(1, 10, 10)), kFrame));

    // Hovering the selection keeps it blue; leaving the list clears the hover.
    HoverAt(Gallery(), InCell(0, 100, 80));
    EXPECT_TRUE(Near(tint(0), kSelectedTint));
    EXPECT_TRUE(Near(tint(1), kBackground));
    HoverAt(Gallery(), InCell(1, 100, 80));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&Gallery(), &leave);
    EXPECT_TRUE(Near(tint(1), kBackground));

    // A held press shows blue until it is released elsewhere.
    Press(InCell(2, 100, 80));
    EXPECT_TRUE(Near(tint(2), kSelectedTint));
    Release(InCell(1, 100, 80));
    EXPECT_TRUE(Near(tint(2), kBackground));
    EXPECT_TRUE(Near(tint(1), kHoverTint));
    EXPECT_TRUE(Near(tint(0), kSelectedTint));
}

TEST_F(GalleryTest, ALongNameStaysInsideItsCell)
{
    SaveTemplate(QStringLiteral("a"));
    SaveTemplate(QStringLiteral("b with a name far too long to be shown in one cell of the grid"));
    SaveTemplate(QStringLiteral("c"));
    Open();
    const QImage picture = Picture();
    EXPECT_GT(DarkPixels(picture, CaptionOnHost(1)), 20);
    // The short names sit in the middle of their captions; the long one reaches neither.
    const QRect left = CaptionOnHost(0);
    const QRect right = CaptionOnHost(2);
    EXPECT_EQ(DarkPixels(picture, left.adjusted(left.width() - 60, 0, 20, 0)), 0);
    EXPECT_EQ(DarkPixels(picture, right.adjusted(-20, 0, 60 - right.width(), 0)), 0);
}

TEST_F(GalleryTest, AnEmptyLibrarySaysSo)
{
    const auto expectNoTemplateText = [this]
    {
        EXPECT_EQ(Gallery().GetItemCount(), 0);
        EXPECT_EQ(Gallery().ScrollMaximum(), 0);
        const QImage picture = Picture();
        const QRect list(GalleryHost::kListAt, QSize(655, 516));
        // One line of text across the middle of the list, nothing else.
        EXPECT_GT(DarkPixels(picture, QRect(list.left(), list.center().y() - 12, list.width(), 24)),
                  40);
        EXPECT_EQ(DarkPixels(picture, QRect(list.left(), list.top(), list.width(), 200)), 0);
        EXPECT_TRUE(Near(picture.pixelColor(list.topLeft() + QPoint(20, 20)), kBackground));
    };
    Open();
    expectNoTemplateText();

    // No template folder at all.
    QDir(GetDataRoot()).removeRecursively();
    Gallery().LoadTemplates();
    expectNoTemplateText();

    // A double-click there confirms nothing.
    DoubleClick(QPoint(300, 250));
    EXPECT_EQ(Gallery().GetSelectedPath(), QString());
    EXPECT_EQ(host->confirmations, 0);
}

TEST_F(GalleryTest, TheArrowKeysChooseATemplateAndEnterConfirmsIt)
{
    QStringList paths;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m"})
        paths << SaveTemplate(QString::fromLatin1(name));
    Open();
    host->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    Gallery().setFocus(Qt::TabFocusReason);
    QTest::keyClick(&Gallery(), Qt::Key_Return);
    EXPECT_EQ(host->confirmations, 0) << "nothing chosen yet";
    struct Step
    {
        Qt::Key key;
        int selected;
    };
    // Three to a row: the first key chooses the first template; Up on the first row and Left on
    // the first template stay; Down past the last row and End end on the last template.
    const Step steps[] = {{Qt::Key_Right, 0}, {Qt::Key_Right, 1}, {Qt::Key_Down, 4},
                          {Qt::Key_Up, 1},    {Qt::Key_Up, 1},    {Qt::Key_Left, 0},
                          {Qt::Key_Left, 0},  {Qt::Key_End, 12},  {Qt::Key_Up, 9},
                          {Qt::Key_Down, 12}, {Qt::Key_Home, 0},  {Qt::Key_Down, 3}};
    for (const Step& step : steps)
    {
        QTest::keyClick(&Gallery(), step.key);
        EXPECT_EQ(Gallery().SelectedItem(), step.selected) << step.key;
        EXPECT_EQ(Gallery().GetSelectedPath(), paths[step.selected]) << step.key;
    }
    EXPECT_TRUE(
        ShowsFocusFrame(*host, QRect(OnHost(3, 0, 0), QSize(Item::kCellWidth, Item::kCellHeight))));
    EXPECT_FALSE(
        ShowsFocusFrame(*host, QRect(OnHost(0, 0, 0), QSize(Item::kCellWidth, Item::kCellHeight))));

    // The last template is scrolled into view, then the first again.
    QTest::keyClick(&Gallery(), Qt::Key_End);
    EXPECT_EQ(Gallery().ScrollPosition(), Gallery().ScrollMaximum());
    EXPECT_GT(Gallery().ScrollPosition(), 0);
    QTest::keyClick(&Gallery(), Qt::Key_Home);
    EXPECT_EQ(Gallery().ScrollPosition(), 0);
    QTest::keyClick(&Gallery(), Qt::Key_Enter);
    EXPECT_EQ(host->confirmations, 1);
    EXPECT_EQ(Gallery().GetSelectedPath(), paths[0]);
}
} // namespace
