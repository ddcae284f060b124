#include "AccessibleFactory.h"

#include "canvas/CAccessibleCanvas.h"
#include "canvas/CAccessibleLayerList.h"
#include "canvas/CAccessibleLayerPane.h"
#include "canvas/CAccessibleStartScreen.h"
#include "canvas/CLayerItemsListCtrl.h"
#include "canvas/CPaneloraEditorView.h"
#include "canvas/CViewLayerWnd.h"
#include "canvas/CViewTemplateWnd.h"
#include "dialogs/CAccessibleGallery.h"
#include "dialogs/CAccessiblePopup.h"
#include "dialogs/CAccessibleResourcePane.h"
#include "dialogs/CImageExLayoutCtrl.h"
#include "dialogs/CPopUpDlg.h"
#include "dialogs/CTemplateItemsGridCtrl.h"
#include "dialogs/CViewResourceWnd.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace
{
// The interface of one of the editor's own windows, which takes note of how things are now:
// what tools are told from then on is what changed since.
template <typename Interface, typename Window> QAccessibleInterface* Noted(Window* window)
{
    auto* made = new Interface(window);
    made->TakeNote();
    return made;
}

// Qt asks for each class of the object, the most derived first; the editor's own classes answer
// for themselves and leave every other class to Qt.
QAccessibleInterface* MakeAccessibleInterface(const QString& className, QObject* object)
{
    Q_UNUSED(className);
    if (auto* view = qobject_cast<CPaneloraEditorView*>(object))
        return Noted<CAccessibleStartScreen>(view);
    if (auto* canvas = qobject_cast<CViewTemplateWnd*>(object))
        return Noted<CAccessibleCanvas>(canvas);
    if (auto* pane = qobject_cast<CViewLayerWnd*>(object))
        return Noted<CAccessibleLayerPane>(pane);
    if (auto* list = qobject_cast<CLayerItemsListCtrl*>(object))
        return Noted<CAccessibleLayerList>(list);
    if (auto* resources = qobject_cast<CViewResourceWnd*>(object))
        return Noted<CAccessibleResourcePane>(resources);
    if (auto* gallery = qobject_cast<CTemplateItemsGridCtrl*>(object))
        return Noted<CAccessibleGallery>(gallery);
    if (auto* popup = qobject_cast<CPopUpDlg*>(object))
        return Noted<CAccessiblePopup>(popup);
    // The Image+Text popup's layout area: a picture of the layer, named by its label.
    if (auto* layout = qobject_cast<CImageExLayoutCtrl*>(object))
        return new QAccessibleWidget(layout, QAccessible::Graphic);
    return nullptr;
}
} // namespace

void InstallAccessibleFactory()
{
    // Installing the same factory again changes nothing.
    QAccessible::installFactory(&MakeAccessibleInterface);
}
