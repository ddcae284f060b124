#pragma once

#include <QString>

class QPainter;
class QRect;
class QWidget;

// What the Open Template popup asks of the template gallery it shows.
class IPopupGallery
{
public:
    virtual ~IPopupGallery() = default;
    // The gallery's control; the popup places it in its gallery area and owns it from then on.
    virtual QWidget& Control() = 0;
    // Puts the gallery at its area of the popup (the popup's client pixels).
    virtual void PlaceAt(const QRect& area) = 0;
    // The gallery paints into the popup's off-screen surface, at its place, while the popup
    // paints.
    virtual void PaintInto(QPainter& dc) = 0;
    // How many templates the gallery shows.
    virtual int TemplateCount() const = 0;
    // The path of the template chosen, "" when none is.
    virtual QString SelectedTemplatePath() const = 0;
};
