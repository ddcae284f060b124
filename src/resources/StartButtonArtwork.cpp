/*
 * Paints the start screen's 300 x 300 mode buttons. LookOf turns a button state into a CardLook of
 * offsets and colours. PaintStartButton then draws, in order, a blurred shadow, the card with its
 * border, a round badge and one of three pictograms. The card and badge move together by the
 * look's drop, so a hovered button sits 2 pixels higher and a pressed one 2 lower. Each pictogram
 * is drawn in coordinates centred on the badge, because PaintStartButton translates the painter
 * before calling it.
 */
#include "StartScreenArtwork.h"

#include <QPainter>

namespace artwork
{
namespace
{
constexpr int kButtonSize = 300;
// The card starts 12 pixels in from each side (12 + 276 = 288) but only 10 from the top, leaving
// 14 below it. That room holds the shadow at its lowest: resting, the card ends at 286, plus a
// shadow offset of 4 and a blur of 5, giving 295, within the 300.
constexpr QRectF kCard(12, 10, 276, 276);
// Centred across the card (12 + 276 / 2 = 150), the badge spans y 54 to 178, so its centre lies
// above the card's middle at 148.
constexpr QPointF kBadgeCentre(150, 116);
constexpr qreal kBadgeRadius = 62;
constexpr QRgb kPaleAccent = qRgb(235, 243, 255);
constexpr QRgb kLightAccent = qRgb(218, 234, 255);
constexpr QRgb kShadow = qRgb(24, 44, 74);

struct CardLook
{
    qreal drop;         // how far the card sits below its resting place
    qreal shadowOffset; // how far the shadow falls below the card
    int shadowAlpha;
    QRgb fill;
    QRgb border;
    qreal borderWidth;
    QRgb badge;
    QRgb ink;   // the pictogram's lines
    QRgb inlay; // the pictogram's quieter fills
};

// Only Hover and Pressed get their own look; Normal, Disabled and any other value reach the
// resting look after the switch.
CardLook LookOf(ButtonState state)
{
    switch (state)
    {
    case ButtonState::Hover:
        return {.drop = -2,
                .shadowOffset = 7,
                .shadowAlpha = 70,
                .fill = kWhite,
                .border = kDeepAccent,
                .borderWidth = 2,
                .badge = kLightAccent,
                .ink = kDeepAccent,
                .inlay = qRgba(5, 122, 251, 70)};
    case ButtonState::Pressed:
        return {.drop = 2,
                .shadowOffset = 1,
                .shadowAlpha = 40,
                .fill = kPaleAccent,
                .border = kDeepAccent,
                .borderWidth = 3,
                .badge = kDeepAccent,
                .ink = kWhite,
                .inlay = qRgba(255, 255, 255, 110)};
    case ButtonState::Normal:
    case ButtonState::Disabled:
        break;
    }
    return {.drop = 0,
            .shadowOffset = 4,
            .shadowAlpha = 48,
            .fill = kWhite,
            .border = kFace,
            .borderWidth = 1,
            .badge = kPaleAccent,
            .ink = kDeepAccent,
            .inlay = qRgba(5, 122, 251, 60)};
}

// The card's shape, pushed down by shadowOffset, becomes an alpha-only mask, which SoftenAlpha
// treats with 5. A picture filled with kShadow then keeps that colour only as strongly as the mask
// allows. The braces end each QPainter before its image is changed or drawn elsewhere.
void DrawShadow(QPainter& painter, const QRectF& card, const CardLook& look)
{
    constexpr int blur = 5;
    QImage alpha(kButtonSize, kButtonSize, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter shape(&alpha);
        shape.setRenderHint(QPainter::Antialiasing);
        shape.fillPath(RoundedRect(card.translated(0, look.shadowOffset)),
                       QColor(0, 0, 0, look.shadowAlpha));
    }
    SoftenAlpha(alpha, blur);
    QImage shadow(kButtonSize, kButtonSize, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(kShadow);
    {
        QPainter tint(&shadow);
        // DestinationIn keeps the flat kShadow fill scaled by the mask's alpha, so the shadow's
        // colour comes from kShadow and its strength from the mask.
        tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        tint.drawImage(0, 0, alpha);
    }
    painter.drawImage(0, 0, shadow);
}

void DrawLayoutPictogram(QPainter& painter, const CardLook& look)
{
    // A display showing a layout of panels, on a short stand.
    const QColor ink(look.ink);
    const QColor inlay = QColor::fromRgba(look.inlay);
    painter.setPen(QPen(ink, 3));
    painter.setBrush(Qt::NoBrush);
    // A 3-pixel pen centred on half-pixel lines covers whole pixels: the left edge at -39.5 runs
    // from -41 to -38.
    painter.drawPath(RoundedRect(QRectF(-39.5, -33.5, 79, 55)));
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(-33, -27, 30, 27), ink);
    painter.fillRect(QRectF(2, -27, 31, 11), inlay);
    painter.fillRect(QRectF(2, -12, 31, 12), inlay);
    painter.fillRect(QRectF(-33, 5, 66, 10), inlay);
    // The stand (y 23 to 31) and its foot (31 to 35) sit under the display's bottom edge at 21.5.
    painter.fillRect(QRectF(-5, 23, 10, 8), ink);
    painter.fillPath(RoundedRect(QRectF(-20, 31, 40, 4), 2), ink);
}

void DrawSlidesPictogram(QPainter& painter, const CardLook& look)
{
    // Three slides fanned out behind one another, a play mark on the front one.
    const QColor ink(look.ink);
    const QColor inlay = QColor::fromRgba(look.inlay);
    const QColor badge(look.badge);
    // Each 57 x 41 slide sits 9 pixels right and down from the one behind, so the front one spans
    // x -19.5 to 37.5 and holds the play mark.
    const QPointF corners[] = {{-37.5, -33.5}, {-28.5, -24.5}, {-19.5, -15.5}};
    for (int i = 0; i < 3; ++i)
    {
        const QPainterPath slide = RoundedRect(QRectF(corners[i], QSizeF(57, 41)));
        // Filling with the badge colour first lets each slide hide the one behind it; only the two
        // back slides get the inlay on top.
        painter.fillPath(slide, badge);
        if (i < 2)
            painter.fillPath(slide, inlay);
        painter.setPen(QPen(ink, 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(slide);
    }
    QPainterPath play;
    play.moveTo(3, -3);
    play.lineTo(20, 5);
    play.lineTo(3, 13);
    play.closeSubpath();
    painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ink);
    painter.drawPath(play);
}

void DrawEditPictogram(QPainter& painter, const CardLook& look)
{
    // A page of text with a pencil laid across its corner.
    const QColor ink(look.ink);
    const QColor inlay = QColor::fromRgba(look.inlay);
    QPainterPath page;
    // The edge from (2.5, -36.5) to (14.5, -24.5) cuts off the page's top-right corner as a fold.
    page.moveTo(-33.5, -36.5);
    page.lineTo(2.5, -36.5);
    page.lineTo(14.5, -24.5);
    page.lineTo(14.5, 36.5);
    page.lineTo(-33.5, 36.5);
    page.closeSubpath();
    painter.fillPath(page, QColor(look.badge));
    painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(page);
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(-24, -21, 22, 5), ink);
    for (int row = 0; row < 4; ++row)
        painter.fillRect(QRectF(-24, -9 + 10 * row, row == 3 ? 18 : 30, 4), inlay);

    // The save and restore keep the pencil's translation and 40 degree turn from touching anything
    // drawn later.
    painter.save();
    painter.translate(22, 4);
    painter.rotate(40);
    // Drawn pointing down along the rotated y axis: eraser, band, barrel, then the sharpened tip.
    painter.setPen(QPen(QColor(look.badge), 3));
    QPainterPath pencil;
    pencil.addRoundedRect(QRectF(-7, -40, 14, 54), 2, 2);
    pencil.moveTo(-7, 14);
    pencil.lineTo(0, 28);
    pencil.lineTo(7, 14);
    pencil.closeSubpath();
    painter.setBrush(ink);
    // simplified merges the body (y -40 to 14) and the tip (14 to 28) into one outline, so the pen
    // draws no seam at y 14.
    painter.drawPath(pencil.simplified());
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRectF(-7, -31, 14, 3), QColor(look.badge));
    QPainterPath lead;
    // The lead shares the tip's point at y 28 and starts 5 pixels above it.
    lead.moveTo(-2.5, 23);
    lead.lineTo(0, 28);
    lead.lineTo(2.5, 23);
    lead.closeSubpath();
    painter.fillPath(lead, QColor(look.badge));
    painter.restore();
}
} // namespace

QImage PaintStartButton(StartMode mode, ButtonState state)
{
    const CardLook look = LookOf(state);
    QImage picture = NewPicture(kButtonSize, kButtonSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF card = kCard.translated(0, look.drop);
    DrawShadow(painter, card, look);
    painter.fillPath(RoundedRect(card), QColor(look.fill));
    painter.fillPath(RoundedBorder(card, look.borderWidth), QColor(look.border));

    const QPointF centre = kBadgeCentre + QPointF(0, look.drop);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(look.badge));
    painter.drawEllipse(centre, kBadgeRadius, kBadgeRadius);

    // The translation is applied only after the badge is drawn, so each pictogram's origin is the
    // badge centre, including the drop.
    painter.translate(centre);
    switch (mode)
    {
    case StartMode::TemplateDesign:
        DrawLayoutPictogram(painter, look);
        break;
    case StartMode::SlideCreation:
        DrawSlidesPictogram(painter, look);
        break;
    case StartMode::ContentsEdit:
        DrawEditPictogram(painter, look);
        break;
    }
    return picture;
}
} // namespace artwork
