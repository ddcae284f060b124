/*
 * Checks the embedded pictures against the code that draws them: the catalog holds ids 139 to 200
 * with fixed sizes and unique names, and each embedded PNG at ":/png/<id>.png" equals what
 * PaintPicture draws, pixel for pixel. Ids outside that range have no entry, no drawing and no
 * resource. Most of the tests then sample chosen pixels of each group of pictures, such as button
 * faces, frame pieces, tabs and start screen cards. The pixel helpers skip the corner squares of
 * each picture. The last two tests write every picture and a Qt resource list to a folder, then
 * check the error reported when the folder cannot be made.
 */
#include "resources/PictureArtwork.h"
#include "resources/PictureCatalog.h"
#include "resources/PictureFiles.h"
#include "resources/PictureResources.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace
{
// Colours that several tests expect. kAccent marks pressed borders, face 197's border, cross 200
// and the current tab's foot. kDeepAccent is the pressed resource tile border. The last three are
// the frame pieces' outer line, title band and body.
constexpr QRgb kAccent = qRgb(27, 161, 241);
constexpr QRgb kDeepAccent = qRgb(5, 122, 251);
constexpr QRgb kOuterLine = qRgb(137, 137, 137);
constexpr QRgb kTitleBand = qRgb(215, 215, 215);
constexpr QRgb kBody = qRgb(235, 235, 235);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// Rounded corners take at most this many pixels from each corner of a picture.
constexpr int kCorner = 4;

// SetUpTestSuite runs once for the whole suite, before the first test reads any picture.
class PictureResourceTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitPictureResources(); }
};

// Colours are printed as eight zero-padded hex digits, alpha first, so qRgb(27, 161, 241) reads
// "#ff1ba1f1".
std::string Describe(QPoint point, QRgb actual, QRgb expected)
{
    return QStringLiteral("pixel (%1, %2) is #%3, expected #%4")
        .arg(point.x())
        .arg(point.y())
        .arg(actual, 8, 16, QLatin1Char('0'))
        .arg(expected, 8, 16, QLatin1Char('0'))
        .toStdString();
}

// True only inside the kCorner-square at each of the four corners. On a 30 x 30 picture, (2, 27)
// is inside, since 2 < 4 and 27 >= 26, while (2, 15) is not.
bool InCornerSquare(const QImage& picture, int x, int y)
{
    const bool nearX = x < kCorner || x >= picture.width() - kCorner;
    const bool nearY = y < kCorner || y >= picture.height() - kCorner;
    return nearX && nearY;
}

// The first pixel of the area, corner squares left out, that differs from what is expected there.
std::optional<std::string> FirstMismatch(const QImage& picture, const QRect& area,
                                         const std::function<QRgb(int x, int y)>& expected)
{
    // The scan goes row by row, left to right, so the first report is the topmost, then leftmost,
    // mismatch. The QRect's right and bottom edges are included.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
        {
            // Corner pixels are skipped for every picture, even one with square corners, so
            // rounding never counts as a mismatch.
            if (InCornerSquare(picture, x, y))
                continue;
            const QRgb want = expected(x, y);
            if (picture.pixel(x, y) != want)
                return Describe(QPoint(x, y), picture.pixel(x, y), want);
        }
    return std::nullopt;
}

std::optional<std::string> FirstMismatch(const QImage& picture, const QRect& area, QRgb colour)
{
    // A flat area: the same colour is expected at every pixel.
    return FirstMismatch(picture, area, [colour](int, int) { return colour; });
}

// Within `band` pixels of the edge the colour is `border`, inside it `inner`.
std::function<QRgb(int, int)> Bordered(const QImage& picture, int band, QRgb border, QRgb inner)
{
    // The lambda holds the picture by reference, so the image must outlive the returned function.
    // With band 0 no pixel is an edge, and the whole picture must be `inner`. With band 2 on a
    // 111-pixel-wide picture, columns 0, 1, 109 and 110 are border.
    return [&picture, band, border, inner](int x, int y)
    {
        const bool edge =
            x < band || y < band || x >= picture.width() - band || y >= picture.height() - band;
        return edge ? border : inner;
    };
}

// The first pixel that is not fully opaque.
std::optional<QPoint> FirstSeeThroughPixel(const QImage& picture)
{
    // Returns nullopt only when every pixel has alpha 255.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 255)
                return QPoint(x, y);
    return std::nullopt;
}

int Brightness(QRgb colour)
{
    // The sum runs from 0 for black to 765 for white; comparing these sums is how the tests judge
    // "lighter" and "paler".
    return qRed(colour) + qGreen(colour) + qBlue(colour);
}

QImage Embedded(int id)
{
    // The image is converted to ARGB32 so that pixel() values and comparisons with PaintPicture's
    // ARGB32 output share one format. An id with no resource gives a null image.
    return QImage(PictureResourcePath(id)).convertToFormat(QImage::Format_ARGB32);
}

TEST_F(PictureResourceTest, CatalogHoldsEveryIdOnceWithItsSize)
{
    struct Group
    {
        int first;
        int last;
        QSize size;
    };
    // First and last are both included. The eleven groups hold 1 + 18 + 8 + 2 + 4 + 4 + 1 + 9 + 9
    // + 3 + 3 = 62 ids, which run from 139 to 200 without a gap, matching the catalog size checked
    // below.
    const Group groups[] = {
        {139, 139, {256, 256}},   {140, 157, {152, 105}}, {158, 165, {30, 30}},
        {166, 167, {24, 24}},     {168, 171, {150, 30}},  {172, 175, {30, 30}},
        {176, 176, {1920, 1080}}, {177, 185, {300, 300}}, {186, 194, {100, 100}},
        {195, 197, {111, 27}},    {198, 200, {22, 22}},
    };
    // insert().second is false for a name seen before, which flags a duplicate.
    std::set<std::string_view> names;
    for (const Group& group : groups)
        for (int id = group.first; id <= group.last; ++id)
        {
            SCOPED_TRACE(id);
            const PictureSpec* entry = FindPicture(id);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->id, id);
            EXPECT_EQ(QSize(entry->width, entry->height), group.size);
            EXPECT_FALSE(entry->name.empty());
            EXPECT_TRUE(names.insert(entry->name).second) << "name used twice: " << entry->name;
            EXPECT_EQ(PictureResourcePath(id), QStringLiteral(":/png/%1.png").arg(id));
        }

    // The catalog lists ids 139 to 200, each once, in id order.
    ASSERT_EQ(PictureCatalog().size(), 62u);
    // Entry i must hold id 139 + i, so the catalog is sorted and has no gaps.
    for (std::size_t i = 0; i < PictureCatalog().size(); ++i)
        EXPECT_EQ(PictureCatalog()[i].id, 139 + static_cast<int>(i));
}

TEST_F(PictureResourceTest, EveryPictureIsEmbeddedExactlyAsItIsDrawn)
{
    for (const PictureSpec& entry : PictureCatalog())
    {
        SCOPED_TRACE(std::string(entry.name));
        const QImage embedded = Embedded(entry.id);
        ASSERT_FALSE(embedded.isNull());
        EXPECT_EQ(embedded.size(), QSize(entry.width, entry.height));

        // The drawn image's format is asserted to be ARGB32, the same format Embedded converts to,
        // before the two images are compared.
        const QImage drawn = PaintPicture(entry.id);
        EXPECT_EQ(drawn.format(), QImage::Format_ARGB32);
        EXPECT_TRUE(drawn == embedded) << "the build embedded other pixels than the artwork draws";
    }
}

TEST_F(PictureResourceTest, IdsOutsideTheCatalogHaveNoPicture)
{
    // Ids on both sides of the catalog's range, a negative id and zero.
    for (const int id : {-1, 0, 138, 201, 1000})
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(FindPicture(id), nullptr);
        EXPECT_TRUE(PaintPicture(id).isNull());
        EXPECT_TRUE(QImage(PictureResourcePath(id)).isNull());
    }
}

TEST_F(PictureResourceTest, PopupButtonFacesAreFlatGreysOrWhiteWithABlueBorder)
{
    struct Case
    {
        int id;
        int border;
        QRgb borderColour;
        QRgb face;
    };
    // A border width of 0 means the whole face must be one flat grey; only 197 has a two-pixel
    // accent band around a white face.
    const Case cases[] = {
        {196, 0, 0, qRgb(215, 215, 215)},
        {195, 0, 0, qRgb(191, 191, 191)},
        {197, 2, kAccent, kWhite},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const QImage face = Embedded(c.id);
        EXPECT_EQ(
            FirstMismatch(face, face.rect(), Bordered(face, c.border, c.borderColour, c.face)),
            std::nullopt);
    }
}

TEST_F(PictureResourceTest, CloseButtonsShowTheirCrossOnTheirGround)
{
    struct Case
    {
        int id;
        QRgb ground;
        std::optional<QRgb> cross;
    };
    const Case cases[] = {
        {199, qRgb(225, 225, 225), std::nullopt},
        {198, kWhite, std::nullopt},
        {200, kWhite, kAccent},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // On these 22 x 22 buttons the four sampled points are the middles of the edges. Only id
        // 200 checks the exact colour of the cross; the others need only an opaque centre that
        // differs from the ground.
        const QImage button = Embedded(c.id);
        // The ground along the middle of each edge, the cross through the centre.
        for (const QPoint point : {QPoint(11, 0), QPoint(0, 11), QPoint(21, 11), QPoint(11, 21)})
            EXPECT_EQ(button.pixel(point), c.ground) << point.x() << ", " << point.y();
        const QRgb centre = button.pixel(10, 10);
        EXPECT_EQ(qAlpha(centre), 255);
        EXPECT_NE(centre, c.ground);
        if (c.cross)
        {
            EXPECT_EQ(centre, *c.cross);
        }
    }
}

TEST_F(PictureResourceTest, ResourceTilesAreOpaqueKindColouredAndPressedWithABlueBorder)
{
    struct Case
    {
        const char* kind;
        int normal;
        int hover;
        int pressed;
        QRgb colour;
    };
    // Each kind has three tiles of 152 x 105 pixels: normal, hover and pressed.
    const Case cases[] = {
        {"Wallpaper", 156, 155, 157, qRgb(245, 245, 221)},
        {"Image", 141, 140, 142, qRgb(173, 255, 48)},
        {"Text", 150, 149, 151, qRgb(63, 224, 208)},
        {"Image+Text", 144, 143, 145, qRgb(0, 166, 81)},
        {"Video", 153, 152, 154, qRgb(240, 110, 170)},
        {"RSS", 147, 146, 148, qRgb(255, 188, 88)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        const QImage normal = Embedded(c.normal);
        const QImage hover = Embedded(c.hover);
        const QImage pressed = Embedded(c.pressed);
        for (const QImage* tile : {&normal, &hover, &pressed})
            EXPECT_EQ(FirstSeeThroughPixel(*tile), std::nullopt);

        // Flat in the kind colour wherever the corner pictogram is not.
        EXPECT_EQ(FirstMismatch(normal, QRect(40, 0, 112, 105), c.colour), std::nullopt);

        // Pressed: the normal tile inside a 3-pixel border.
        EXPECT_EQ(FirstMismatch(pressed, pressed.rect(),
                                [&](int x, int y)
                                {
                                    // 149 = 152 - 3 and 102 = 105 - 3 give a three-pixel band on
                                    // every side. Inside the band, the pressed tile must equal the
                                    // normal one pixel for pixel.
                                    const bool edge = x < 3 || y < 3 || x >= 149 || y >= 102;
                                    return edge ? kDeepAccent : normal.pixel(x, y);
                                }),
                  std::nullopt);

        // Hover: lighter than the normal tile in the middle, softer towards the edge.
        const QRgb middle = hover.pixel(76, 52);
        EXPECT_GT(Brightness(middle), Brightness(c.colour));
        EXPECT_LT(Brightness(hover.pixel(76, 0)), Brightness(middle));
    }
}

TEST_F(PictureResourceTest, FramePiecesHaveAnOuterLineATitleBandAndTileSeamlessly)
{
    struct Case
    {
        int id;
        bool left;
        bool top;
        bool right;
        bool bottom;
    };
    // The nine pieces form a 3 x 3 grid. The flags tell which outer edges of the window a piece
    // lies on, so 190, the middle piece, has none.
    const Case cases[] = {
        {186, true, true, false, false},   {187, false, true, false, false},
        {188, false, true, true, false},   {189, true, false, false, false},
        {190, false, false, false, false}, {191, false, false, true, false},
        {192, true, false, false, true},   {193, false, false, false, true},
        {194, false, false, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const QImage piece = Embedded(c.id);

        // Fully opaque or fully transparent, so that the window's shape has a clean edge; the
        // transparent pixels are the rounding of the window's own corners and nothing else.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
            {
                const int alpha = qAlpha(piece.pixel(x, y));
                ASSERT_TRUE(alpha == 0 || alpha == 255) << x << ", " << y;
                // True only for a piece with both a side and a top or bottom edge, and only within
                // kCorner pixels of that corner. For 188 (top, right) that is x >= 96 and y < 4.
                const bool outerCorner = (c.left ? x < kCorner : c.right && x >= 100 - kCorner) &&
                                         (c.top ? y < kCorner : c.bottom && y >= 100 - kCorner);
                if (!outerCorner)
                {
                    ASSERT_EQ(alpha, 255) << x << ", " << y;
                }
            }
        const bool corner = (c.left || c.right) && (c.top || c.bottom);
        if (corner)
        {
            // The outermost corner pixel itself must be fully transparent.
            EXPECT_EQ(qAlpha(piece.pixel(c.left ? 0 : 99, c.top ? 0 : 99)), 0);
        }

        // The expected colour: the grey outer line along the outer edges, the title band in rows
        // 1 to 47 of the top row of pieces, the body everywhere else.
        const auto expected = [&c](int x, int y)
        {
            // The one-pixel outer line wins over the title band. In piece 187, (50, 0) is outer
            // line, (50, 1) is title band and (50, 48) is body.
            if ((c.left && x == 0) || (c.right && x == 99) || (c.top && y == 0) ||
                (c.bottom && y == 99))
                return kOuterLine;
            return c.top && y <= 47 ? kTitleBand : kBody;
        };
        EXPECT_EQ(FirstMismatch(piece, piece.rect(), expected), std::nullopt);
    }
}

TEST_F(PictureResourceTest, LayerPaneButtonsShowTheirStateOnFaceAndPictogram)
{
    struct Case
    {
        int id;
        QRgb face;
        QRgb ink;
        QPoint inkPoint;
    };
    // Each button is checked at two pixels: its face at (3, 15) and its pictogram's ink, at the
    // padlock or bin point.
    const QRgb disabled = qRgb(172, 172, 172);
    const QRgb ink = qRgb(72, 72, 72);
    const QPoint padlock(11, 21);
    const QPoint bin(11, 16);
    const Case cases[] = {
        {158, qRgb(215, 215, 215), ink, padlock},
        {159, qRgb(191, 191, 191), ink, padlock},
        {160, kWhite, kAccent, padlock},
        {161, qRgb(230, 230, 230), disabled, padlock},
        {172, qRgb(215, 215, 215), ink, padlock},
        {173, qRgb(191, 191, 191), ink, padlock},
        {174, kWhite, kAccent, padlock},
        {175, qRgb(230, 230, 230), disabled, padlock},
        {162, qRgb(215, 215, 215), ink, bin},
        {163, qRgb(191, 191, 191), ink, bin},
        {164, kWhite, kAccent, bin},
        {165, qRgb(230, 230, 230), disabled, bin},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const QImage button = Embedded(c.id);
        EXPECT_EQ(button.pixel(3, 15), c.face);
        EXPECT_EQ(button.pixel(c.inkPoint), c.ink);
    }
    // The two padlocks differ; pressed buttons wear the accent border.
    EXPECT_NE(Embedded(158), Embedded(172));
    // (15, 0) is the middle of the top edge, where the pressed border lies.
    for (const int id : {160, 164, 174})
        EXPECT_EQ(Embedded(id).pixel(15, 0), kAccent) << id;
}

TEST_F(PictureResourceTest, TabsMarkTheCurrentTabWithAnAccentFoot)
{
    struct Case
    {
        int id;
        bool current;
    };
    const Case cases[] = {{168, true}, {169, true}, {170, false}, {171, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const QImage tab = Embedded(c.id);
        // Row 29 is the bottom row of each 150 x 30 tab. It must be opaque everywhere, and
        // accent-coloured exactly when the tab is current (168 and 169).
        for (int x = 0; x < 150; ++x)
        {
            ASSERT_EQ(qAlpha(tab.pixel(x, 29)), 255) << x;
            ASSERT_EQ(tab.pixel(x, 29) == kAccent, c.current) << x;
        }
        EXPECT_EQ(qAlpha(tab.pixel(0, 0)), 0) << "the top corners are rounded";
    }
}

TEST_F(PictureResourceTest, EyesAreIconsOnATransparentGroundTheHiddenOnePaler)
{
    const QImage open = Embedded(166);
    const QImage hidden = Embedded(167);
    // These are the four corners of the 24 x 24 icons.
    for (const QImage* eye : {&open, &hidden})
        for (const QPoint corner : {QPoint(0, 0), QPoint(23, 0), QPoint(0, 23), QPoint(23, 23)})
            EXPECT_EQ(qAlpha(eye->pixel(corner)), 0);
    // The middle of the eye: the pupil of the open one, the stroke across the hidden one.
    EXPECT_EQ(qAlpha(open.pixel(11, 12)), 255);
    EXPECT_EQ(qAlpha(hidden.pixel(11, 12)), 255);
    // Paler means a larger sum of red, green and blue at the same centre pixel.
    EXPECT_GT(Brightness(hidden.pixel(11, 12)), Brightness(open.pixel(11, 12)));
}

TEST_F(PictureResourceTest, StartScreenHasAnOpaqueBackgroundAndDistinctButtons)
{
    EXPECT_EQ(FirstSeeThroughPixel(Embedded(176)), std::nullopt);

    struct Button
    {
        const char* mode;
        int normal;
        int hover;
        int pressed;
    };
    const Button buttons[] = {
        {"Template Design", 178, 177, 179},
        {"Slide Creation", 181, 180, 182},
        {"Contents Edit", 184, 183, 185},
    };
    for (const Button& b : buttons)
    {
        SCOPED_TRACE(b.mode);
        const QImage normal = Embedded(b.normal);
        const QImage hover = Embedded(b.hover);
        const QImage pressed = Embedded(b.pressed);
        EXPECT_NE(normal, hover);
        EXPECT_NE(normal, pressed);
        EXPECT_NE(hover, pressed);
        // The caption goes in the lower half: the card is plain there in every state.
        for (const QImage* state : {&normal, &hover, &pressed})
        {
            // The card colour is sampled at (150, 230). The area covers x 40 to 259 and y 190 to
            // 259 of each 300 x 300 button, and must be flat in that colour.
            const QRgb card = state->pixel(150, 230);
            EXPECT_EQ(qAlpha(card), 255);
            EXPECT_EQ(FirstMismatch(*state, QRect(40, 190, 220, 70), card), std::nullopt);
        }
    }
    EXPECT_NE(Embedded(178), Embedded(181));
    EXPECT_NE(Embedded(178), Embedded(184));
    EXPECT_NE(Embedded(181), Embedded(184));
}

TEST_F(PictureResourceTest, WritesEveryPictureAndAResourceListNamingThem)
{
    // The temporary folder and its contents are removed when the test ends.
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // An empty string means every file was written.
    ASSERT_EQ(WritePictureFiles(folder.path()), QString());

    QFile list(folder.filePath(QStringLiteral("panelora_pictures.qrc")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(list.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("<qresource prefix=\"/\">")));
    EXPECT_EQ(text.count(QStringLiteral("<file ")),
              static_cast<qsizetype>(PictureCatalog().size()));
    for (const PictureSpec& entry : PictureCatalog())
    {
        SCOPED_TRACE(entry.id);
        EXPECT_TRUE(text.contains(
            QStringLiteral("<file alias=\"png/%1.png\">png/%1.png</file>").arg(entry.id)));
        const QImage written(folder.filePath(QStringLiteral("png/%1.png").arg(entry.id)));
        EXPECT_TRUE(written.convertToFormat(QImage::Format_ARGB32) == PaintPicture(entry.id));
    }
}

TEST_F(PictureResourceTest, ReportsAFolderItCannotWriteTo)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A file stands where the picture folder should go.
    QFile blocker(folder.filePath(QStringLiteral("png")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // The error must name the blocked path, and no resource list may be left behind.
    const QString error = WritePictureFiles(folder.path());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(error.contains(folder.filePath(QStringLiteral("png")))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("panelora_pictures.qrc"))));
}
} // namespace
