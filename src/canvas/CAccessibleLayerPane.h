#pragma once

#include "dialogs/CAccessiblePaintedWidget.h"

class CViewLayerWnd;

// The layer pane as assistive tools see it: a pane named "Layer Window" holding the two tabs (a
// page tab list: Layer and Sequence, the current one selected), the "Opacity" label of the opacity
// box, the box itself, the list of layers, and the lock and delete buttons of the selected layer
// (unavailable while no layer is selected, the lock also for a Wallpaper, which is never locked).
class CAccessibleLayerPane final : public CAccessiblePaintedWidget
{
public:
    explicit CAccessibleLayerPane(CViewLayerWnd* pane);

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
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    PartRelations(int part, QAccessible::Relation match) const override;

private:
    CViewLayerWnd& Pane() const;
    std::vector<Child> Children(int parent) const;
};
