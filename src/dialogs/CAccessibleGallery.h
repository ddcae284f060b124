#pragma once

#include "CAccessiblePaintedWidget.h"

class CTemplateItemsGridCtrl;

// The template gallery as assistive tools see it: a list named "Saved Templates" with one item
// per template, named by the template's name, the chosen one selected; pressing an item selects
// it, as a click does. An empty gallery holds the text it shows instead ("No saved Template.").
// The gallery's scroll bar follows the items.
class CAccessibleGallery final : public CAccessiblePaintedWidget
{
public:
    explicit CAccessibleGallery(CTemplateItemsGridCtrl* gallery);

    QString text(QAccessible::Text t) const override;

protected:
    int ChildCountOf(int parent) const override;
    Child ChildOf(int parent, int index) const override;
    int IndexOfChildOf(int parent, const Child& child) const override;
    bool HasPart(int part) const override;
    QAccessible::Role PartRole(int part) const override;
    QString PartText(int part, QAccessible::Text text) const override;
    QRect PartRect(int part) const override;
    QAccessible::State PartState(int part) const override;
    int FocusedPart() const override;
    QStringList PartActions(int part) const override;
    void DoPartAction(int part, const QString& action) override;

private:
    CTemplateItemsGridCtrl& Gallery() const;
    // The parts shown before the scroll bar: the templates, or the empty gallery's text.
    int PartCount() const;
};
