#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QString>

class CAccessiblePaintedWidget;

// One control that a widget paints itself, as assistive tools see it. It holds no state of its
// own: every answer comes from the widget's interface, which made it and deletes it. While the
// widget's interface says that the part went, the part stays valid (Retire) so that tools can be
// told whose part it was.
class CAccessiblePaintedPart final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    CAccessiblePaintedPart(const CAccessiblePaintedWidget& owner, int part);

    int Part() const { return m_part; }
    const CAccessiblePaintedWidget& Owner() const { return m_owner; }
    // The widget no longer has the part: until it is deleted, it keeps the name and role it had,
    // so that tools can be told which part went.
    void Retire(const QString& name, QAccessible::Role role);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    // Whether the widget still has the part; answers about a part that went are empty.
    bool Present() const;

    const CAccessiblePaintedWidget& m_owner;
    const int m_part;
    bool m_retiring = false;
    QString m_lastName;
    QAccessible::Role m_lastRole = QAccessible::NoRole;
};
