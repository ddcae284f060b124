#pragma once

#include <QString>

class QWidget;

// What the Open Template popup asks of the template gallery it shows.
class IPopupGallery
{
public:
    virtual ~IPopupGallery() = default;
    // The gallery's control; the popup places it in its gallery area and owns it from then on.
    virtual QWidget& Control() = 0;
    // How many templates the gallery shows.
    virtual int TemplateCount() const = 0;
    // The path of the template chosen, "" when none is.
    virtual QString SelectedTemplatePath() const = 0;
};
