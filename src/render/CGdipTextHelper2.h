#pragma once

#include "model/ColorRef.h"
#include "model/Rect.h"

#include <QFont>
#include <QString>

#include <memory>

class QImage;
class QPaintDevice;
class QPainter;

// Text flags (the values of the familiar DT_ constants).
enum TextFlags : unsigned
{
    TextTopLeft = 0x0,
    TextCentre = 0x1,
    TextRight = 0x2,
    TextVerticalCentre = 0x4,
    TextSingleLine = 0x20,
};

// Draws strings in one "Tahoma" font at a pixel size, regular or bold, in one colour with alpha.
// Korean and Japanese fall back to the system's CJK fonts.
class CGdipTextHelper2
{
public:
    CGdipTextHelper2() = default;
    CGdipTextHelper2(const CGdipTextHelper2&) = delete;
    CGdipTextHelper2& operator=(const CGdipTextHelper2&) = delete;
    virtual ~CGdipTextHelper2();

    // Makes the font: "Tahoma" at `size` pixels, bold when `bold` is non-zero.
    void SetFont(float size, int bold);
    void DrawTextToDC(QPainter* dc, const QString& text, const Rect& rect, unsigned flags) const;
    // The same in another colour and alpha than the helper's own, which stay as they are: one
    // helper may label many things in turn.
    void DrawTextToDC(QPainter* dc, const QString& text, const Rect& rect, unsigned flags,
                      COLORREF colour, int alpha) const;
    void DrawTextToImage(QImage* image, const QString& text, const Rect& rect,
                         unsigned flags) const;
    // The helper's complete draw on a painter: one DrawTextRun (no effects are used).
    void DrawTextWithShadow(QPainter& graphics, const QString& text, const Rect& rect,
                            unsigned flags) const;

    const QFont* GetFont() const { return font.get(); }
    // The font sized for a target of that resolution (dots per inch), so that its size is in
    // pixels everywhere.
    const QFont& FontForResolution(int dpi) const;
    // The font sized for the device's resolution; 96 dpi when there is no device.
    const QFont& FontFor(const QPaintDevice* device) const;

    int bold = 0;
    COLORREF text_colour = 0;
    int text_alpha = 255;
    int antialias = 1;
    float horizontal_scale = 1.0f;
    int extra_width = 0;
    QString face_name;
    float requested_size = 0.0f;
    float font_size = 0.0f;

private:
    std::unique_ptr<QFont> font;
    mutable QFont m_sizedFont;
    mutable int m_sizedFontDpi = 0;
};

// The core pass: the string laid out in `rect` (its top moved down half a pixel) by the flags,
// single line neither wrapping nor clipping, otherwise wrapping at the rectangle's width.
void DrawTextRun(const Rect& rect, const QString& text, const CGdipTextHelper2& helper,
                 QPainter& graphics, unsigned flags);
// The same in `colour` at `alpha`.
void DrawTextRun(const Rect& rect, const QString& text, const CGdipTextHelper2& helper,
                 QPainter& graphics, unsigned flags, COLORREF colour, int alpha);

// Registers Wine's free Tahoma when the system has no Tahoma; true when Tahoma can be used.
bool EnsureTahomaFont();
