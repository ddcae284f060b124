#pragma once

#include "dialogs/CAccessiblePaintedWidget.h"

class CPaneloraEditorView;

// The start screen as assistive tools see it: a pane named "Start Screen" holding its three mode
// buttons, each named by its caption in the current language. Only Template Design can be pressed;
// the two grey buttons are there, unavailable.
class CAccessibleStartScreen final : public CAccessiblePaintedWidget
{
public:
    explicit CAccessibleStartScreen(CPaneloraEditorView* view);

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
    CPaneloraEditorView& View() const;
};
