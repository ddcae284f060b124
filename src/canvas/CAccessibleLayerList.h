#pragma once

#include "dialogs/CAccessiblePaintedWidget.h"

class CLayerItemsListCtrl;
class CObjectLayer;

// The layer pane's list as assistive tools see it: a list named after the current tab, with one
// item per row in the order shown (name: the layer's name; description: its kind), the selected
// layer's row selected, and in each row two check boxes, "Visible" and "Locked", that show, hide,
// lock and unlock the layer as its eye and lock do. Pressing a row selects its layer. The list's
// scroll bar follows the rows.
class CAccessibleLayerList final : public CAccessiblePaintedWidget
{
public:
    explicit CAccessibleLayerList(CLayerItemsListCtrl* list);

    QString text(QAccessible::Text t) const override;

protected:
    int ChildCountOf(int parent) const override;
    Child ChildOf(int parent, int index) const override;
    int IndexOfChildOf(int parent, const Child& child) const override;
    int ParentOf(int part) const override;
    bool HasPart(int part) const override;
    QAccessible::Role PartRole(int part) const override;
    QString PartText(int part, QAccessible::Text text) const override;
    QRect PartRect(int part) const override;
    QAccessible::State PartState(int part) const override;
    int FocusedPart() const override;
    QStringList PartActions(int part) const override;
    void DoPartAction(int part, const QString& action) override;

private:
    CLayerItemsListCtrl& List() const;
    CObjectLayer* LayerOf(int part) const;
};
