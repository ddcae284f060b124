#pragma once

#include "CAccessiblePaintedWidget.h"

class CPopUpDlg;

// A popup as assistive tools see it: a dialog named by its title and described by its message,
// holding the message (questions and notices), each painted label followed by its field (the
// label says whose label it is), the gallery, and the picture buttons the kind shows (Add Image,
// Add Text, OK, Don't Save, Cancel, the close box), each named by its caption in the current
// language and pressed as a click presses it.
class CAccessiblePopup final : public CAccessiblePaintedWidget
{
public:
    explicit CAccessiblePopup(CPopUpDlg* popup);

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
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    PartRelations(int part, QAccessible::Relation match) const override;

private:
    CPopUpDlg& Popup() const;
    std::vector<Child> Children() const;
};
