/*
 * Each question, notice and form builds a CPopUpDlg on the stack over the window Parent() picks,
 * sets its kind (and, per kind, its source or extra options), runs it with DoModal and maps the
 * answer: only PopupOk counts as yes, and the caller's out-parameters are written only then. The
 * file choices instead run the platform's QFileDialog, set up for an existing file or a file to
 * write, with ChosenFile turning cancel into an empty string. Nothing is kept between calls except
 * the context and the owner.
 */
#include "CPopupPrompts.h"

#include "CPopUpDlg.h"
#include "CTemplateItemsGridCtrl.h"
#include "model/CObjectLayer.h"
#include "strings/CStringRSCHelper.h"

#include <QApplication>
#include <QFileDialog>

namespace
{
const QString kTemplateFilter = QStringLiteral("Panelora Template File (*.tmplt)");
const QString kTemplateSuffix = QStringLiteral("tmplt");

// The one title that every message popup shows: confirmations, notices, the save question and the
// recovery offer.
QString MessageTitle()
{
    return GetString(57);
}

// An empty string both when the dialog is cancelled and when it is accepted with nothing selected;
// otherwise the first selected path, since the file modes used here pick a single file.
QString ChosenFile(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}
} // namespace

CPopupPrompts::CPopupPrompts(CEditorContext& context, QWidget* owner)
    : m_context(context), m_owner(owner)
{
}

// The order matters: a prompt raised while another popup is open must stack on that popup, or it
// could open behind it. The result may still be null when no window is active.
QWidget* CPopupPrompts::Parent() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    // The QPointer turns null once the owner is destroyed, so a deleted owner falls through to the
    // active window instead of leaving a dangling parent.
    if (QWidget* owner = m_owner.data())
        return owner;
    // The window the user works in: without a window manager to hand the keyboard back, a popup
    // over nothing would leave the keyboard nowhere once it closes.
    return QApplication::activeWindow();
}

bool CPopupPrompts::Confirm(const QString& message)
{
    CPopUpDlg popup(m_context, Parent());
    popup.SetKind(PopupConfirm, MessageTitle(), message);
    // Cancel, the close box and the window manager's close all return PopupCancel, so each of them
    // reads as no.
    return popup.DoModal() == PopupOk;
}

void CPopupPrompts::Notice(const QString& message)
{
    CPopUpDlg popup(m_context, Parent());
    popup.SetKind(PopupNotice, MessageTitle(), message);
    popup.DoModal();
}

SaveChoice CPopupPrompts::AskToSave(const QString& message)
{
    CPopUpDlg popup(m_context, Parent());
    popup.SetKind(PopupConfirm, MessageTitle(), message);
    popup.SetSaveQuestion();
    // The default arm takes PopupCancel and any other value, so an unexpected result never saves
    // or discards.
    switch (popup.DoModal())
    {
    case PopupOk:
        return SaveChoice::Save;
    case PopupDontSave:
        return SaveChoice::DontSave;
    default:
        return SaveChoice::Cancel;
    }
}

bool CPopupPrompts::NewTemplate(NewTemplateForm& form)
{
    CPopUpDlg popup(m_context, Parent());
    popup.SetKind(PopupNewTemplate, GetString(1), QString());
    // On cancel `form` keeps whatever the caller put in it.
    if (popup.DoModal() != PopupOk)
        return false;
    form = popup.NewTemplateResult();
    return true;
}

bool CPopupPrompts::EditLayerProperties(int popupKind, const QString& title,
                                        const CObjectLayer& layer, LayerPropertyResult& result)
{
    CPopUpDlg popup(m_context, Parent());
    popup.SetKind(popupKind, title, QString());
    popup.SetPropertyLayer(layer);
    if (popup.DoModal() != PopupOk)
        return false;
    // TakeLayerResult moves the Image+Text layout copy out of the popup, so it is called once, and
    // only after OK.
    result = popup.TakeLayerResult();
    return true;
}

bool CPopupPrompts::EditObjectProperties(const QString& title, const CObjectLayer& container,
                                         const CBaseObject& object, Rect& templateRect)
{
    CPopUpDlg popup(m_context, Parent());
    popup.SetKind(PopupTemplateObjectProperty, title, QString());
    popup.SetPropertyObject(container, object);
    if (popup.DoModal() != PopupOk)
        return false;
    templateRect = popup.AcceptedRect();
    return true;
}

QString CPopupPrompts::ChooseFileToOpen(const QString& folder)
{
    // No title; `folder` is the starting directory and the filter limits the list to template
    // files.
    QFileDialog dialog(Parent(), QString(), folder, kTemplateFilter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The suffix is appended only when the typed name has none, so "plan" becomes "plan.tmplt" and
    // "plan.tmplt" stays as it is.
    dialog.setDefaultSuffix(kTemplateSuffix);
    return ChosenFile(dialog);
}

QString CPopupPrompts::ChooseFileToSave(const QString& folder, const QString& suggestedName)
{
    QFileDialog dialog(Parent(), QString(), folder, kTemplateFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(kTemplateSuffix);
    dialog.selectFile(suggestedName);
    return ChosenFile(dialog);
}

QString CPopupPrompts::ChooseFromLibrary()
{
    CPopUpDlg popup(m_context, Parent());
    popup.SetKind(PopupOpenTemplate, GetString(5), QString());
    CTemplateItemsGridCtrl::AttachLibraryTo(m_context, popup);
    if (popup.DoModal() != PopupOk)
        return {};
    return popup.TemplatePath();
}

bool CPopupPrompts::ChooseScreenSize(ScreenSizeForm& form)
{
    CPopUpDlg popup(m_context, Parent());
    popup.SetKind(PopupScreenSize, GetString(172), QString());
    // The popup opens on the caller's present size; `form` is replaced only on OK.
    popup.SetScreenSize(form.width, form.height);
    if (popup.DoModal() != PopupOk)
        return false;
    form = popup.ScreenSizeResult();
    return true;
}

QString CPopupPrompts::ChooseImageToExport(const QString& folder, const QString& suggestedName)
{
    // The two lists run in parallel: the filter at index i goes with the suffix at index i, and
    // the handler below relies on that.
    const QStringList filters{QStringLiteral("PNG (*.png)"), QStringLiteral("JPEG (*.jpg *.jpeg)"),
                              QStringLiteral("WebP (*.webp)")};
    const QStringList suffixes{QStringLiteral("png"), QStringLiteral("jpg"),
                               QStringLiteral("webp")};
    QFileDialog dialog(Parent(), QString(), folder);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // PNG is the suffix until the user picks another filter.
    dialog.setDefaultSuffix(suffixes.constFirst());
    dialog.selectFile(suggestedName);
    // Capturing the locals by reference holds because the dialog runs and is destroyed inside this
    // function, which ends the connection. For example, choosing "JPEG (*.jpg *.jpeg)" finds index
    // 1, so "photo" is saved as "photo.jpg"; a filter not found in the list (index −1) leaves the
    // suffix unchanged.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, &filters, &suffixes](const QString& filter)
                     {
                         const qsizetype chosen = filters.indexOf(filter);
                         if (chosen >= 0)
                             dialog.setDefaultSuffix(suffixes.at(chosen));
                     });
    return ChosenFile(dialog);
}

bool CPopupPrompts::OfferRecovery(const QString& message)
{
    CPopUpDlg popup(m_context, Parent());
    popup.SetKind(PopupConfirm, MessageTitle(), message);
    // Only the captions change: the left button still returns PopupOk, so accepting the recovery
    // reads as true.
    popup.SetButtonCaptions(108, 109);
    return popup.DoModal() == PopupOk;
}
