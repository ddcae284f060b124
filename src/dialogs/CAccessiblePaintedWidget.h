#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class CAccessiblePaintedPart;

// What assistive tools (screen readers, voice control, test tools) see of a widget that paints
// some of its controls itself: the widget, and below it one part for each control it paints (a
// button, a row, a check box in a row, a layer on the canvas), mixed with the child widgets it
// really has. A derived interface names each part by a whole number of its own choosing (its key)
// and answers for it from the widget's state at the moment it is asked; parts can hold parts.
//
// Part interfaces are made when first asked for, registered with Qt's accessibility cache and
// deleted with this interface, that is when the widget goes. A part whose key the widget no longer
// has is invalid, and is deleted when Announce notices that it went.
class CAccessiblePaintedWidget : public QAccessibleWidget
{
public:
    // The widget itself, as the parent of its first parts.
    static constexpr int kWidget = -1;

    // One child, in reading order: a part (by key) or a child widget.
    struct Child
    {
        int part = kWidget;
        QWidget* widget = nullptr;

        friend bool operator==(const Child&, const Child&) = default;
    };

    CAccessiblePaintedWidget(QWidget* widget, QAccessible::Role role);
    ~CAccessiblePaintedWidget() override;
    CAccessiblePaintedWidget(const CAccessiblePaintedWidget&) = delete;
    CAccessiblePaintedWidget& operator=(const CAccessiblePaintedWidget&) = delete;

    // Takes note of how things are now, telling nothing: what Announce tells from then on is what
    // changed since.
    void TakeNote();
    // Tells assistive tools what changed since the last call, with the usual events: parts that
    // came (ObjectCreated) and went (ObjectDestroyed), new names and descriptions, checked and
    // other states, the selection, and the part that took the keyboard focus. Without a note
    // taken (nobody listened so far), it takes one and tells only which part has the keyboard.
    void Announce();
    // Announce of the widget's interface, when it is one of these and anyone hears the events
    // (the interface is made for it if need be); nothing otherwise. Windows call it whenever what
    // they show or where their focus is may have changed.
    static void AnnounceChanges(QWidget& widget);
    // AnnounceChanges once the event being handled is done: for a widget that takes the focus,
    // whose part then takes it after the widget did.
    static void AnnounceChangesSoon(QWidget& widget);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

protected:
    // The children of the widget (kWidget) or of a part, in reading order: how many there are,
    // the one at `index`, and where `child` stands among them (-1 when it is not one of them).
    virtual int ChildCountOf(int parent) const = 0;
    virtual Child ChildOf(int parent, int index) const = 0;
    virtual int IndexOfChildOf(int parent, const Child& child) const = 0;
    // The part that holds `part`; kWidget for the widget's own parts.
    virtual int ParentOf(int part) const;
    // Whether the widget has that part now.
    virtual bool HasPart(int part) const = 0;

    virtual QAccessible::Role PartRole(int part) const = 0;
    virtual QString PartText(int part, QAccessible::Text text) const = 0;
    // In the widget's own coordinates.
    virtual QRect PartRect(int part) const = 0;
    // Every state but `focused`, which follows FocusedPart.
    virtual QAccessible::State PartState(int part) const = 0;
    // The part the keyboard acts on while the widget has the focus; kWidget for none.
    virtual int FocusedPart() const;
    virtual QStringList PartActions(int part) const;
    virtual void DoPartAction(int part, const QString& action);
    virtual QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    PartRelations(int part, QAccessible::Relation match) const;

    // The interface of a part, made on first use.
    QAccessibleInterface* PartInterface(int part) const;
    QAccessibleInterface* InterfaceOf(const Child& child) const;

    // For derived interfaces whose children are a short list: where `child` stands in it.
    static int IndexIn(const std::vector<Child>& children, const Child& child);

private:
    friend class CAccessiblePaintedPart;

    // What assistive tools were last told of a part.
    struct Told
    {
        QString name;
        QString description;
        QAccessible::Role role;
        QAccessible::State state;
    };

    // Tells tools which part has the keyboard, when one has.
    void TellFocus();
    QAccessible::State FullPartState(int part) const;
    QRect PartScreenRect(int part) const;
    void CollectParts(int parent, std::map<int, Told>& parts) const;
    void Retire(int part, const Told& told);
    void Send(QAccessibleInterface* iface, QAccessible::Event event) const;

    // The widget as it was given, to find this interface by while the widget goes.
    const QWidget* const m_widget;
    mutable std::map<int, QAccessible::Id> m_parts;
    std::map<int, Told> m_told;
    QString m_toldName;
    QString m_toldDescription;
    bool m_toldOnce = false;
};
