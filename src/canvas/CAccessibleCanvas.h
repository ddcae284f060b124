#pragma once

#include "dialogs/CAccessiblePaintedWidget.h"

class CObjectLayer;
class CViewTemplateWnd;

// The canvas as assistive tools see it: a graphic named "Canvas" (described by the template's
// title and size) whose children are the layers in drawing order, bottom first. A layer is named
// by its name and described by its kind, position and size in template pixels; it is selected
// while it is the selected layer, focused while the canvas has the focus and it is the layer the
// keyboard moves, movable and sizeable unless it is locked or a Wallpaper, invisible while hidden.
// Pressing a layer selects it, as a click on it does.
class CAccessibleCanvas final : public CAccessiblePaintedWidget
{
public:
    explicit CAccessibleCanvas(CViewTemplateWnd* canvas);

    QString text(QAccessible::Text t) const override;

    // A layer's description: its kind, then its template rectangle's position and size.
    static QString Describe(const CObjectLayer& layer);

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
    CViewTemplateWnd& Canvas() const;
    // The layer at list position `part`, or none.
    CObjectLayer* LayerOf(int part) const;
};
