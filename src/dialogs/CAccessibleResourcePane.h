#pragma once

#include "CAccessiblePaintedWidget.h"

class CViewResourceWnd;

// The resource pane as assistive tools see it: a tool bar named "Resource" holding one button per
// kind of layer, named by the kind in the current language; pressing one adds a layer of it.
class CAccessibleResourcePane final : public CAccessiblePaintedWidget
{
public:
    explicit CAccessibleResourcePane(CViewResourceWnd* pane);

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
    CViewResourceWnd& Pane() const;
};
