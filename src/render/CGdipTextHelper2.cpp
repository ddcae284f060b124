/*
 * Draws strings in one Tahoma font held by the helper, sized for each target's resolution so that
 * a size given in pixels stays in pixels. SetFont builds the base QFont and drops the cached sized
 * copy, and FontForResolution rebuilds that copy only when the resolution changes. Every draw path
 * ends in DrawTextRun, which sets the font and pen on the painter and turns the flags into Qt
 * alignment. The DrawTextToDC overloads wrap it in save and restore so those settings do not stay
 * on the caller's painter.
 */
#include "CGdipTextHelper2.h"

#include "DrawPrimitives.h"

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>

namespace
{
const QString kFaceName = QStringLiteral("Tahoma");

// Centre takes precedence over right, and neither gives left; vertically it is centre or top.
// Example: TextCentre | TextVerticalCentre (0x5) gives AlignHCenter | AlignVCenter | TextWordWrap
// | TextDontClip.
int QtFlags(unsigned flags)
{
    int qt = Qt::TextDontClip;
    if ((flags & TextCentre) != 0)
        qt |= Qt::AlignHCenter;
    else if ((flags & TextRight) != 0)
        qt |= Qt::AlignRight;
    else
        qt |= Qt::AlignLeft;
    qt |= (flags & TextVerticalCentre) != 0 ? Qt::AlignVCenter : Qt::AlignTop;
    if ((flags & TextSingleLine) == 0)
        qt |= Qt::TextWordWrap;
    return qt;
}
} // namespace

bool EnsureTahomaFont()
{
    // The lambda runs once per process, so a Tahoma installed later is not seen and a failed
    // registration is not retried.
    static const bool available = []
    {
        if (QFontDatabase::hasFamily(kFaceName))
            return true;
        // The regular face only. Wine's Tahoma Bold calls itself bold, so it would be chosen for
        // every bold request, but its outlines are of the regular weight (its bold shapes are
        // small bitmaps only): bold text would be drawn regular. Without a bold face the font
        // engine emboldens the regular one.
        const QString file = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
        // addApplicationFont returns -1 when the file cannot be loaded.
        return QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0;
    }();
    return available;
}

CGdipTextHelper2::~CGdipTextHelper2() = default;

void CGdipTextHelper2::SetFont(float size, int isBold)
{
    requested_size = size;
    bold = isBold;
    face_name = kFaceName;
    font.reset();
    EnsureTahomaFont();
    auto made = std::make_unique<QFont>(face_name);
    made->setBold(isBold != 0);
    made->setStyleStrategy(QFont::PreferAntialias);
    font = std::move(made);
    // Zero never matches a resolution that FontForResolution uses, so its next call sizes the new
    // font.
    m_sizedFontDpi = 0;
    font_size = size;
}

const QFont& CGdipTextHelper2::FontForResolution(int dpi) const
{
    if (dpi <= 0)
        dpi = 96;
    if (m_sizedFontDpi != dpi && font)
    {
        // Sizes are in pixels, fractional ones too, so they go through points at this resolution.
        m_sizedFont = *font;
        // Example: 12 pixels at 96 dpi is 9 points, and at 144 dpi it is 6 points, again 12 device
        // pixels.
        m_sizedFont.setPointSizeF(static_cast<qreal>(requested_size) * 72.0 / dpi);
        m_sizedFontDpi = dpi;
    }
    return m_sizedFont;
}

const QFont& CGdipTextHelper2::FontFor(const QPaintDevice* device) const
{
    return FontForResolution(device != nullptr ? device->logicalDpiY() : 96);
}

void CGdipTextHelper2::DrawTextToDC(QPainter* dc, const QString& text, const Rect& rect,
                                    unsigned flags) const
{
    if (dc == nullptr)
        return;
    dc->save();
    dc->setRenderHint(QPainter::TextAntialiasing, antialias != 0);
    DrawTextWithShadow(*dc, text, rect, flags);
    dc->restore();
}

void CGdipTextHelper2::DrawTextToDC(QPainter* dc, const QString& text, const Rect& rect,
                                    unsigned flags, COLORREF colour, int alpha) const
{
    if (dc == nullptr)
        return;
    dc->save();
    dc->setRenderHint(QPainter::TextAntialiasing, antialias != 0);
    DrawTextRun(rect, text, *this, *dc, flags, colour, alpha);
    dc->restore();
}

void CGdipTextHelper2::DrawTextToImage(QImage* image, const QString& text, const Rect& rect,
                                       unsigned flags) const
{
    if (image == nullptr || image->isNull() || text.isEmpty() || !font)
        return;
    QPainter painter(image);
    // The painter ends when it leaves scope, so the text is in the image on return.
    DrawTextToDC(&painter, text, rect, flags);
}

void CGdipTextHelper2::DrawTextWithShadow(QPainter& graphics, const QString& text, const Rect& rect,
                                          unsigned flags) const
{
    DrawTextRun(rect, text, *this, graphics, flags);
}

void DrawTextRun(const Rect& rect, const QString& text, const CGdipTextHelper2& helper,
                 QPainter& graphics, unsigned flags)
{
    DrawTextRun(rect, text, helper, graphics, flags, helper.text_colour, helper.text_alpha);
}

void DrawTextRun(const Rect& rect, const QString& text, const CGdipTextHelper2& helper,
                 QPainter& graphics, unsigned flags, COLORREF colour, int alpha)
{
    // Empty text, or a helper whose SetFont has not run, draws nothing.
    if (text.isEmpty() || helper.GetFont() == nullptr)
        return;
    graphics.setFont(helper.FontFor(graphics.device()));
    graphics.setPen(ToQColor(colour, alpha));
    const QRectF layout(rect.left, rect.top + 0.5, static_cast<qreal>(rect.Width()),
                        static_cast<qreal>(rect.Height()));
    graphics.drawText(layout, QtFlags(flags), text);
}
