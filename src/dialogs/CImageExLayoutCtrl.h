#pragma once

#include "canvas/CanvasCommandId.h"
#include "model/CanvasScale.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

class CBaseObject;
class CEditorContext;
class CObjectLayer;
class QMenu;

// The layout area of the Image+Text property popup: a scaled picture of the layer in which the
// user arranges its template objects. A click selects the topmost object under the mouse; dragging
// its inside moves it within the layer, dragging one of its eight handles resizes it (never below
// 10 x 10 where the layer has room, never inverted); the right button offers Delete and Property,
// a double-click opens Property. It works on a private copy of the layer, so the real layer changes
// only when the popup hands the copy back on OK; closing the popup otherwise discards every change.
//
// The control paints nothing itself: the popup paints it into its own surface (PaintLayout), and
// every change here repaints the whole popup.
class CImageExLayoutCtrl final : public QWidget
{
    Q_OBJECT

public:
    CImageExLayoutCtrl(CEditorContext& context, QWidget* popup);
    ~CImageExLayoutCtrl() override;

    // Moves the control to `area` (in the popup's coordinates) and hands it the copy of the layer
    // to edit. Without a copy the control shows an empty box and ignores the mouse and the Add
    // buttons.
    void Place(const QRect& area, std::unique_ptr<CObjectLayer> copy);
    // Paints the box, the copy's objects and the selection frame in the popup's coordinates.
    void PaintLayout(QPainter* dc);

    // Appends a new image (the middle three quarters of the layer) or a new caption (10 pixels in
    // from the top, left and right, a third of the layer high). Neither is selected.
    void AddImage();
    void AddText();

    // The right-button menu, made afresh in the current language: Delete, a separator and
    // Property; each action carries its command id as data.
    std::unique_ptr<QMenu> MakeContextMenu();
    // Delete (after asking) or Property of the selected object; nothing without one.
    void RunCommand(int id);
    // Shows a menu at a screen point and returns the chosen command id, 0 when it was dismissed.
    // Tests answer here instead of a user.
    std::function<int(QMenu& menu, QPoint screenPoint)> runMenu;

    const CObjectLayer* EditedCopy() const { return m_copy.get(); }
    // The edited copy, which the control no longer shows.
    std::unique_ptr<CObjectLayer> TakeEditedCopy();
    const CBaseObject* SelectedObject() const { return m_selected; }
    // What the last hover or press found under the mouse: a handle code (0-9).
    int HandleCode() const { return m_handle; }
    bool IsDragging() const { return m_dragging; }

    // Control pixels to the layer's display coordinates and back, each coordinate rounded half up.
    QPoint ToObject(QPoint control) const;
    QPoint ToControl(QPoint object) const;
    // The handle code of a point (in object coordinates) for the selected object; 0 without one.
    int HitTest(QPoint object) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Hover(QPoint point);
    void SelectAt(QPoint point);
    void MoveSelected(QPoint point, QPoint last);
    void ResizeSelected(int handle, QPoint point);
    void ShowContextMenu(QPoint point);
    void DeleteSelected();
    void EditSelected();
    bool HoldsSelected() const;
    void InvalidatePopup();

    // The template's conversion, which the objects of the copy keep their rectangles in step
    // with.
    CanvasScale TemplateScale() const;

    CEditorContext& m_context;
    QRect m_placement;
    std::unique_ptr<CObjectLayer> m_copy;
    CBaseObject* m_selected = nullptr;
    bool m_dragging = false;
    QPoint m_last;
    int m_handle = 0;
};
