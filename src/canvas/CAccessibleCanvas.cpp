/*
 * Exposes the template canvas to Qt accessibility by treating each part number as a position in
 * the document's layer list, so part 0 is the layer at list position 0. Every query reads the
 * editor context's document when it is asked and caches nothing. A part whose layer no longer
 * exists therefore reports empty text, an empty rectangle and a default state. Selection and focus
 * both follow the list's single selected layer. A press action ends any gesture in progress and
 * then selects the layer.
 */
#include "CAccessibleCanvas.h"

#include "CViewTemplateWnd.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/PaneOperations.h"
#include "model/CObjectLayerList.h"
#include "strings/CStringRSCHelper.h"

namespace
{
constexpr int kStringCanvas = 151;
constexpr int kStringLayerDescription = 159;
} // namespace

CAccessibleCanvas::CAccessibleCanvas(CViewTemplateWnd* canvas)
    : CAccessiblePaintedWidget(canvas, QAccessible::Graphic)
{
}

CViewTemplateWnd& CAccessibleCanvas::Canvas() const
{
    // widget() is the canvas given to the constructor, so this downcast always matches.
    return *static_cast<CViewTemplateWnd*>(widget());
}

CObjectLayer* CAccessibleCanvas::LayerOf(int part) const
{
    const CEditorContext& context = Canvas().Context();
    // There are no layers without a document. HasPart counts a null result here as "no such part".
    return context.document ? context.document->layers->GetAt(part) : nullptr;
}

QString CAccessibleCanvas::Describe(const CObjectLayer& layer)
{
    const Rect& r = layer.template_rect;
    // The description string is filled in order: kind name, left, top, width, height. For example,
    // a layer at (10, 20) that is 300 wide and 100 high fills kind, 10, 20, 300, 100.
    return GetString(kStringLayerDescription)
        .arg(GetKindName(layer.kind))
        .arg(r.left)
        .arg(r.top)
        .arg(r.Width())
        .arg(r.Height());
}

QString CAccessibleCanvas::text(QAccessible::Text t) const
{
    switch (t)
    {
    case QAccessible::Name:
        return GetString(kStringCanvas);
    case QAccessible::Description:
        // The description is the same caption the template pane shows for the current context.
        return TemplatePaneCaption(Canvas().Context());
    default:
        return CAccessiblePaintedWidget::text(t);
    }
}

int CAccessibleCanvas::ChildCountOf(int parent) const
{
    const CEditorContext& context = Canvas().Context();
    // Only the canvas itself has children. Layers are leaves, and the count is 0 while no document
    // is open.
    return parent == kWidget && context.document ? context.document->layers->GetCount() : 0;
}

CAccessiblePaintedWidget::Child CAccessibleCanvas::ChildOf(int parent, int index) const
{
    Q_UNUSED(parent);
    // A child index is the layer's list position, so the part number is the index itself. The
    // parent can be ignored because only kWidget has children.
    return Child{index, nullptr};
}

int CAccessibleCanvas::IndexOfChildOf(int parent, const Child& child) const
{
    // This is the reverse of ChildOf. It rejects a child that names a real widget or a layer that
    // is gone.
    return parent == kWidget && child.widget == nullptr && HasPart(child.part) ? child.part : -1;
}

bool CAccessibleCanvas::HasPart(int part) const
{
    return LayerOf(part) != nullptr;
}

QAccessible::Role CAccessibleCanvas::PartRole(int part) const
{
    Q_UNUSED(part);
    return QAccessible::Graphic;
}

QString CAccessibleCanvas::PartText(int part, QAccessible::Text text) const
{
    const CObjectLayer* const layer = LayerOf(part);
    if (layer == nullptr)
        return QString();
    switch (text)
    {
    case QAccessible::Name:
        return layer->name;
    case QAccessible::Description:
        return Describe(*layer);
    default:
        return QString();
    }
}

QRect CAccessibleCanvas::PartRect(int part) const
{
    const CObjectLayer* const layer = LayerOf(part);
    return layer != nullptr ? AsQRect(layer->display_rect) : QRect();
}

QAccessible::State CAccessibleCanvas::PartState(int part) const
{
    QAccessible::State state;
    const CObjectLayer* const layer = LayerOf(part);
    if (layer == nullptr)
        return state;
    const bool fixed = layer->locked != 0 || layer->kind == KindWallpaper;
    state.selectable = true;
    // The document is known to exist here because LayerOf found a layer. Only the single selected
    // layer reports selected, even when several are selected.
    state.selected = Canvas().Context().document->layers->GetSelected() == layer;
    state.focusable = true;
    state.movable = !fixed;
    state.sizeable = !fixed;
    state.invisible = layer->visible == 0;
    return state;
}

int CAccessibleCanvas::FocusedPart() const
{
    const CEditorContext& context = Canvas().Context();
    if (!Canvas().hasFocus() || !context.document)
        return kWidget;
    // A negative position means the selected layer is not found in the list. The canvas itself
    // then holds the focus.
    const int position = context.document->layers->IndexOf(context.document->layers->GetSelected());
    return position < 0 ? kWidget : position;
}

QStringList CAccessibleCanvas::PartActions(int part) const
{
    Q_UNUSED(part);
    // Every layer offers press, whether or not it is locked.
    return {QAccessibleActionInterface::pressAction()};
}

void CAccessibleCanvas::DoPartAction(int part, const QString& action)
{
    Q_UNUSED(action);
    CEditorContext& context = Canvas().Context();
    if (CObjectLayer* const layer = LayerOf(part))
    {
        // Any gesture in progress is cancelled before the selection changes under it.
        context.CancelGestures();
        context.document->layers->Select(layer);
    }
}
