/*
 * Answers every editor prompt from one seeded Mersenne Twister, so the same seed and folder give
 * the same answers in the same order. Each prompt method adds one to m_answered, then picks an
 * outcome. The outcome is a yes or no, a path into the test folder (or a missing folder, a damaged
 * file or a path that cannot be written), or typed values that pass through the editor's own
 * checks. Some property and library prompts instead build the real CPopUpDlg and hand it to
 * DriveRealPopup, which shows it, sends random QTest input and closes it. Every draw goes through
 * Pick, so adding or reordering one draw shifts every later answer for a seed.
 */
#include "RandomPrompts.h"

#include "dialogs/CImageExLayoutCtrl.h"
#include "dialogs/CPopUpDlg.h"
#include "dialogs/CTemplateItemsGridCtrl.h"
#include "dialogs/PropertyInput.h"
#include "dialogs/ScreenSizeChoice.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/DataFolders.h"
#include "model/CObjectLayer.h"
#include "model/CTemplateObject.h"
#include "strings/CStringRSCHelper.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <algorithm>

// The generator is seeded only here. m_folder is where the file choosers point and where
// SomeTemplateFile lists saved templates.
RandomPrompts::RandomPrompts(std::uint32_t seed, QString folder)
    : m_random(seed), m_folder(std::move(folder))
{
}

int RandomPrompts::Pick(int count)
{
    // Gives a uniform value from 0 to count - 1; for example, Pick(4) gives 0, 1, 2 or 3. The
    // count must be at least 1 for the range to be valid.
    return std::uniform_int_distribution<int>(0, count - 1)(m_random);
}

bool RandomPrompts::Confirm(const QString&)
{
    ++m_answered;
    // Chance(60) is Pick(100) < 60, so draws 0 to 59 answer yes: 60 times in 100.
    return Chance(60);
}

void RandomPrompts::Notice(const QString&)
{
    // A notice has nothing to answer, but it still counts, including the notices this class raises
    // itself after refused input.
    ++m_answered;
}

SaveChoice RandomPrompts::AskToSave(const QString&)
{
    ++m_answered;
    // Save comes up 1 time in 4, DontSave 2 in 4 (cases 1 and 2) and Cancel 1 in 4.
    switch (Pick(4))
    {
    case 0:
        return SaveChoice::Save;
    case 1:
    case 2:
        return SaveChoice::DontSave;
    default:
        return SaveChoice::Cancel; // or the close box
    }
}

bool RandomPrompts::NewTemplate(NewTemplateForm& form)
{
    ++m_answered;
    // 30 times in 100 the real popup is driven; its form is copied out only when it closed with
    // OK.
    if (Chance(30))
    {
        CPopUpDlg popup(GetEditorContext());
        popup.SetKind(PopupNewTemplate, GetString(1), QString());
        if (!DriveRealPopup(popup))
            return false;
        form = popup.NewTemplateResult();
        return true;
    }
    // A name left empty is refused until one is typed, or the form is cancelled.
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        if (Chance(20))
            return false;
        // Names run from "Soak 0" to "Soak 999", so two templates may share a name; 15 times in
        // 100 the name is left empty instead.
        const QString name = Chance(15) ? QString() : QStringLiteral("Soak %1").arg(Pick(1000));
        if (name.isEmpty())
        {
            // Shows the same refusal the real form gives, then uses one of the three attempts;
            // three empty names in a row end as a cancel.
            Notice(GetString(3));
            continue;
        }
        form.name = name;
        // 70 times in 100 the template is 1920 by 1080; otherwise it is 1080 by 1920.
        const bool landscape = Chance(70);
        form.width = landscape ? 1920 : 1080;
        form.height = landscape ? 1080 : 1920;
        return true;
    }
    return false;
}

QString RandomPrompts::TypedNumber(std::int64_t sensibleMax)
{
    // Twelve equal cases: empty, non-numeric, too long, negative, just over the range, and seven
    // in twelve sensible values below sensibleMax.
    switch (Pick(12))
    {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("abc");
    case 2:
        return QStringLiteral("99999999999");
    case 3:
        // Gives "-0" to "-99".
        return QStringLiteral("-%1").arg(Pick(100));
    case 4:
        // Just above the sensible range: with sensibleMax 960 this is "961" to "5960".
        return QString::number(sensibleMax + 1 + Pick(5000));
    default:
        // Clamping to 1 keeps Pick's count valid, so a sensibleMax of 0 or 1 always gives "0".
        return QString::number(Pick(static_cast<int>(std::max<std::int64_t>(sensibleMax, 1))));
    }
}

bool RandomPrompts::TypeRect(std::int64_t containerWidth, std::int64_t containerHeight,
                             Rect& accepted)
{
    // Up to four typed attempts. Each attempt cancels 25 times in 100; after four refusals the
    // prompt ends as a cancel.
    for (int attempt = 0; attempt < 4; ++attempt)
    {
        if (Chance(25))
            return false; // Cancel, or the close box
        // A braced list evaluates its elements left to right, so the four draws always happen in
        // X, Y, Width, Height order and replay for a seed. Each uses half the container's size as
        // its sensible maximum.
        const PropertyTexts texts{TypedNumber(containerWidth / 2), TypedNumber(containerHeight / 2),
                                  TypedNumber(containerWidth / 2),
                                  TypedNumber(containerHeight / 2)};
        // The editor's own check decides; accepted is written only when it passes, and is left
        // untouched on cancel or refusal.
        if (const std::optional<Rect> rect =
                CheckPropertyRect(texts, containerWidth, containerHeight))
        {
            accepted = *rect;
            return true;
        }
        // A refused rectangle shows the popup's own message before the next attempt.
        Notice(FormatString(27, QString()));
    }
    return false;
}

bool RandomPrompts::DriveRealPopup(CPopUpDlg& popup)
{
    // The popup is shown without a modal loop so that the events below can reach it; a window that
    // is never exposed counts as a cancel.
    popup.show();
    if (!QTest::qWaitForWindowExposed(&popup))
        return false;
    // Converts a button rectangle to its middle point in popup coordinates; for example, (10, 20,
    // 110, 60) gives (60, 40).
    const auto centre = [](const Rect& r)
    {
        return QPoint(r.left + static_cast<int>(r.Width() / 2),
                      r.top + static_cast<int>(r.Height() / 2));
    };
    if (CImageExLayoutCtrl* editor = popup.LayoutEditor())
    {
        // Replaces the layout editor's right-button menu so that it never waits for a user: 20
        // times in 100 it returns 0, otherwise it returns the data of a random action.
        editor->runMenu = [this](QMenu& menu, QPoint)
        {
            const QList<QAction*> actions = menu.actions();
            return Chance(20) ? 0 : actions[Pick(static_cast<int>(actions.size()))]->data().toInt();
        };
    }
    // Pick(12) gives 0 to 11, so the loop sends 1 to 12 events, stopping early once the popup
    // hides.
    for (int event = Pick(12); event >= 0 && popup.isVisible(); --event)
    {
        // Cases 0 to 4 have one chance in six each, and the default takes the sixth (value 5).
        switch (Pick(6))
        {
        case 0:
        {
            // Typing into an edit that shows.
            QLineEdit* edit = popup.EditOf(Pick(5));
            // EditOf gets an index from 0 to 4 and may return null; a hidden edit is skipped, as a
            // user could not type into it.
            if (edit != nullptr && edit->isVisible())
            {
                // Ctrl+A selects the edit's text first, so the typed value replaces it instead of
                // being appended.
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(edit, TypedNumber(1200));
            }
            break;
        }
        case 1:
            if (QComboBox* ratios = popup.RatioList(); ratios != nullptr && ratios->isVisible())
                ratios->setCurrentIndex(Pick(ratios->count()));
            break;
        case 2:
            if (CImageExLayoutCtrl* editor = popup.LayoutEditor(); editor != nullptr)
            {
                // The press lands up to 10 pixels outside the editor on each side: x runs from -10
                // to width + 9.
                const QPoint from(Pick(editor->width() + 20) - 10,
                                  Pick(editor->height() + 20) - 10);
                const Qt::MouseButton button = Chance(80) ? Qt::LeftButton : Qt::RightButton;
                QTest::mousePress(editor, button, {}, from);
                // The move and the release take separate offsets of up to 30 pixels, so the
                // release need not be where the move went.
                QTest::mouseMove(editor, from + QPoint(Pick(61) - 30, Pick(61) - 30));
                QTest::mouseRelease(editor, button, {},
                                    from + QPoint(Pick(61) - 30, Pick(61) - 30));
            }
            break;
        case 3:
            // The double-click x runs from 0 to the width inclusive, so it may land on the far
            // edge.
            if (CImageExLayoutCtrl* editor = popup.LayoutEditor(); editor != nullptr)
                QTest::mouseDClick(editor, Qt::LeftButton, {},
                                   QPoint(Pick(editor->width() + 1), Pick(editor->height() + 1)));
            break;
        case 4:
            QTest::mouseClick(&popup, Qt::LeftButton, {},
                              centre(popup.ButtonRect(Chance(50) ? SkinAddImage : SkinAddText)));
            break;
        default:
            QTest::mouseClick(&popup, Qt::LeftButton, {},
                              QPoint(Pick(popup.width()), Pick(popup.height())));
            break;
        }
    }
    // OK (which may be refused and leave the popup open), then Cancel or the close box.
    if (popup.isVisible() && Chance(60))
        QTest::mouseClick(&popup, Qt::LeftButton, {}, centre(popup.ButtonRect(SkinOk)));
    // Still open means OK was not clicked or was refused.
    if (popup.isVisible())
        QTest::mouseClick(&popup, Qt::LeftButton, {},
                          centre(popup.ButtonRect(Chance(50) ? SkinCancel : SkinClose)));
    // If neither button closed it, close() ends it so that the caller's popup never stays on
    // screen.
    if (popup.isVisible())
        popup.close();
    // Only a popup closed by OK counts as accepted; Cancel, the close box and close() all give
    // false.
    return popup.result() == PopupOk;
}

bool RandomPrompts::EditLayerProperties(int popupKind, const QString& title,
                                        const CObjectLayer& layer, LayerPropertyResult& result)
{
    ++m_answered;
    // 35 times in 100 the real popup works on the layer; otherwise the rectangle is typed against
    // the template's size.
    if (Chance(35))
    {
        CPopUpDlg popup(GetEditorContext());
        popup.SetKind(popupKind, title, QString());
        popup.SetPropertyLayer(layer);
        if (!DriveRealPopup(popup))
            return false;
        result = popup.TakeLayerResult();
        return true;
    }
    const CEditorContext& context = GetEditorContext();
    if (!TypeRect(context.document->template_width, context.document->template_height,
                  result.template_rect))
        return false;
    // The aspect choice is drawn as 0 to 4, whatever the typed rectangle was.
    result.aspect_index = Pick(5);
    // For the image and text popup, a copy of the layer stands for what the layout editor changed.
    // The addition is drawn first, so a removal may take the object just added.
    if (popupKind == PopupImageTextProperty)
    {
        // What the layout editor may have done to its copy.
        result.edited_copy = CopyLayer(layer);
        CObjectLayer& copy = *result.edited_copy;
        const std::int64_t w = copy.template_rect.Width();
        const std::int64_t h = copy.template_rect.Height();
        if (Chance(40))
        {
            std::unique_ptr<CBaseObject> added;
            if (Chance(50))
                added = std::make_unique<CTemplateImageObject>();
            else
                added = std::make_unique<CTemplateTextObject>();
            // The new object is half the layer's size, but at least 10 on each side: a 300 by 15
            // layer gives a 150 by 10 object at the origin.
            added->SetTemplateRect(
                Rect{0, 0, static_cast<std::int32_t>(std::max<std::int64_t>(w / 2, 10)),
                     static_cast<std::int32_t>(std::max<std::int64_t>(h / 2, 10))},
                GetEditorContext().document->layers->Scale());
            copy.AddObject(std::move(added));
        }
        // The emptiness test comes after the 30 in 100 draw, so an empty layer still uses that
        // draw but removes nothing.
        if (Chance(30) && !copy.objects->IsEmpty())
            copy.RemoveObject(copy.objects->GetAt(Pick(copy.objects->GetCount())));
    }
    return true;
}

bool RandomPrompts::EditObjectProperties(const QString& title, const CObjectLayer& container,
                                         const CBaseObject& object, Rect& templateRect)
{
    ++m_answered;
    // Half the time the real popup drives the object; otherwise the rectangle is typed.
    if (Chance(50))
    {
        CPopUpDlg popup(GetEditorContext());
        popup.SetKind(PopupTemplateObjectProperty, title, QString());
        popup.SetPropertyObject(container, object);
        if (!DriveRealPopup(popup))
            return false;
        templateRect = popup.AcceptedRect();
        return true;
    }
    // The typed rectangle is checked against the container layer, so an 800 wide layer makes X
    // values 0 to 399 the sensible ones.
    return TypeRect(container.template_rect.Width(), container.template_rect.Height(),
                    templateRect);
}

QString RandomPrompts::SomeTemplateFile()
{
    // Sorting by name keeps the listing, and so the picked index, stable for a seed.
    const QStringList files =
        QDir(m_folder).entryList({QStringLiteral("*.tmplt")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        return m_folder + QStringLiteral("/none.tmplt");
    return m_folder + u'/' + files[Pick(static_cast<int>(files.size()))];
}

QString RandomPrompts::ChooseFileToOpen(const QString&)
{
    ++m_answered;
    // One in eight each: cancel, a missing folder, the damaged file written at start-up; the other
    // five in eight take an existing template.
    switch (Pick(8))
    {
    case 0:
        return QString(); // cancelled
    case 1:
        return m_folder + QStringLiteral("/missing/none.tmplt");
    case 2:
        return m_folder + QStringLiteral("/damaged.tmplt.bad");
    default:
        return SomeTemplateFile();
    }
}

QString RandomPrompts::ChooseFileToSave(const QString&, const QString&)
{
    ++m_answered;
    // One in eight each: cancel, a missing folder, the unwritable path, an existing file; the
    // other half take names t0 to t5, which earlier saves may already have made.
    switch (Pick(8))
    {
    case 0:
        return QString(); // cancelled
    case 1:
        return m_folder + QStringLiteral("/missing/new.tmplt");
    case 2:
        // A folder nobody may write into, not even the superuser.
        return QStringLiteral("/proc/panelora-soak.tmplt");
    case 3:
        return SomeTemplateFile(); // overwrite question
    default:
        return m_folder + QStringLiteral("/t%1.tmplt").arg(Pick(6));
    }
}

bool RandomPrompts::ChooseScreenSize(ScreenSizeForm& form)
{
    ++m_answered;
    // 25 times in 100 the screen size popup is cancelled.
    if (Chance(25))
        return false;
    // A size of the list, or one typed: in range, or refused with the popup's notice first.
    const std::optional<QSize> preset = ScreenPresetSize(Pick(kScreenPresetCount + 1));
    QSize size = preset.value_or(QSize(Pick(2000) + 1, Pick(2000) + 1));
    // A refused size shows the popup's notice and is replaced by one at least kMinScreenDimension
    // on each side; the replacement is not checked again.
    if (!CheckScreenSize(QString::number(size.width()), QString::number(size.height())))
    {
        Notice(ScreenSizeNotice());
        size = QSize(kMinScreenDimension + Pick(2000), kMinScreenDimension + Pick(2000));
    }
    // The layer fit is drawn 50/50 after the size.
    form = ScreenSizeForm{size.width(), size.height(),
                          Chance(50) ? LayerFit::ScaleWithScreen : LayerFit::KeepPixels};
    return true;
}

QString RandomPrompts::ChooseImageToExport(const QString&, const QString&)
{
    ++m_answered;
    // One in six each: cancel, an unwritable path, a format the exporter does not offer; otherwise
    // picture0 to picture2 with a random png, jpg or webp extension.
    switch (Pick(6))
    {
    case 0:
        return QString(); // cancelled
    case 1:
        return QStringLiteral("/proc/panelora-soak.png");
    case 2:
        return m_folder + QStringLiteral("/picture.bmp"); // not a format offered
    default:
        return m_folder + QStringLiteral("/picture%1.%2")
                              .arg(Pick(3))
                              .arg(QStringList{QStringLiteral("png"), QStringLiteral("jpg"),
                                               QStringLiteral("webp")}
                                       .at(Pick(3)));
    }
}

QString RandomPrompts::ChooseFromLibrary()
{
    ++m_answered;
    // 40 times in 100 the real library popup is shown, with the gallery attached before it is
    // shown.
    if (Chance(40))
    {
        CPopUpDlg popup(GetEditorContext());
        popup.SetKind(PopupOpenTemplate, GetString(5), QString());
        CTemplateItemsGridCtrl* const gallery =
            &CTemplateItemsGridCtrl::AttachLibraryTo(GetEditorContext(), popup);
        popup.show();
        if (!QTest::qWaitForWindowExposed(&popup))
            return QString();
        // Pick(4) makes 1 to 4 clicks at random points of the gallery; 30 times in 100 a click is
        // a double-click.
        for (int click = Pick(4); click >= 0 && popup.isVisible(); --click)
        {
            const QPoint at(Pick(gallery->width()), Pick(gallery->height()));
            if (Chance(30))
                QTest::mouseDClick(gallery, Qt::LeftButton, {}, at);
            else
                QTest::mouseClick(gallery, Qt::LeftButton, {}, at);
        }
        // DriveRealPopup then sends more input and closes the popup; a path is returned only after
        // OK.
        if (!DriveRealPopup(popup))
            return QString();
        return popup.TemplatePath();
    }
    // Otherwise a random template from the editor's template folder is picked, or an empty path
    // (cancel or no files).
    if (Chance(30))
        return QString();
    const QStringList files =
        QDir(GetTemplateFolder()).entryList({QStringLiteral("*.tmplt")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        return QString();
    return GetTemplateFolder() + u'/' + files[Pick(static_cast<int>(files.size()))];
}

bool RandomPrompts::OfferRecovery(const QString&)
{
    ++m_answered;
    // Recovery is accepted half the time.
    return Chance(50);
}
