/*
 * Holds the geometry, colour, kind, index and hidden flag of a box inside a layer, and draws it as
 * a filled, framed rectangle. The two rectangles are set as a pair: each setter stores the
 * rectangle it is given and derives the other through the canvas scale. Drawing to an image opens
 * a painter on it and hands over to DrawToDC, which scales, fills, frames and labels the box.
 * CopyCloneFields copies every stored field into a fresh object but makes it visible.
 */
#include "CBaseObject.h"

#include "ObjectKind.h"
#include "render/CGdipTextHelper2.h"
#include "render/DrawPrimitives.h"

#include <QImage>
#include <QPainter>

namespace
{
// The display rectangle scaled (each edge rounded half up) and moved.
Rect ScaledRect(const Rect& r, int dx, int dy, float sx, float sy)
{
    const auto scale = [](std::int32_t v, float s)
    {
        // The product is formed in float and only then widened, so rounding sees the float value:
        // left 10 with sx 1.25 gives 12.5, rounded half up to 13.
        return RoundHalfUp(static_cast<double>(static_cast<float>(v) * s));
    };
    return Rect{scale(r.left, sx), scale(r.top, sy), scale(r.right, sx), scale(r.bottom, sy)}
        .Offset(dx, dy);
}
} // namespace

void CBaseObject::SetDisplayRect(const Rect& rect, const CanvasScale& scale, int keepSize)
{
    // The old template rectangle is saved before the overwrite because keepSize needs its size
    // once the new one has been derived.
    const Rect old = m_templateRect;
    m_displayRect = rect;
    m_templateRect = scale.ToTemplateRect(rect);
    if (keepSize != 0)
        m_templateRect = m_templateRect.WithSizeOf(old); // a move keeps the template size exact
}

void CBaseObject::SetTemplateRect(const Rect& rect, const CanvasScale& scale)
{
    m_templateRect = rect;
    m_displayRect = scale.ToDisplayRect(rect);
}

int CBaseObject::IsHidden() const
{
    return m_hidden;
}

void CBaseObject::SetHidden()
{
    m_hidden = 1;
}

void CBaseObject::SetObjectKind(std::int32_t kind)
{
    m_kind = kind;
}

std::int32_t CBaseObject::GetObjectKind() const
{
    return m_kind;
}

COLORREF CBaseObject::GetColor() const
{
    return m_colour;
}

void CBaseObject::SetColor(COLORREF colour)
{
    m_colour = colour;
}

void CBaseObject::SetIndex(std::int32_t index)
{
    m_index = index;
}

std::int32_t CBaseObject::GetIndex() const
{
    return m_index;
}

void CBaseObject::CopyCloneFields(CBaseObject& clone) const
{
    // The clone is always visible, whatever the source's hidden state.
    clone.m_hidden = 0;
    clone.m_kind = GetObjectKind();
    clone.m_index = GetIndex();
    clone.m_colour = GetColor();
    clone.m_displayRect = m_displayRect;
    clone.m_templateRect = m_templateRect;
    clone.m_rotation = m_rotation;
}

void CBaseObject::DrawToImage(QImage* bitmap, int dx, int dy, float sx, float sy, int opacity,
                              const CGdipTextHelper2* label) const
{
    // A null or empty bitmap draws nothing; the painter exists only for this call and stops
    // painting when it goes out of scope.
    if (bitmap == nullptr || bitmap->isNull())
        return;
    QPainter painter(bitmap);
    DrawToDC(&painter, dx, dy, sx, sy, opacity, label);
}

void CBaseObject::DrawToDC(QPainter* dc, int dx, int dy, float sx, float sy, int opacity,
                           const CGdipTextHelper2* label) const
{
    if (dc == nullptr)
        return;
    const Rect r = ScaledRect(m_displayRect, dx, dy, sx, sy);
    // Opacity is a percentage mapped onto 0-255 with integer division: 50 gives 127, 100 gives
    // 255.
    const int alpha = opacity * 255 / 100;
    const int width = SaturateToInt32(r.Width());
    const int height = SaturateToInt32(r.Height());
    FillRectDC(dc, m_colour, r.left, r.top, width, height, alpha);
    // The frame is drawn after the fill so it stays on top, with a 1-unit pen and the same alpha
    // as the fill.
    FrameRectDC(dc, 0, r.left, r.top, width, height, 1.0f, alpha);
    // The kind's name is written on one line inside the same scaled rectangle.
    if (label != nullptr)
        label->DrawTextToDC(dc, GetKindName(m_kind), r, TextSingleLine, 0, alpha);
}
