/*
 * Drives the real CPopupPrompts through its modal popups and file dialogs, checking what each
 * prompt hands back and what it leaves untouched. Each test passes Run a list of actions and a
 * lambda that calls one prompt. While the prompt blocks, a ModalDriver created inside Run applies
 * the actions in order, one to each modal window that becomes active. The actions check a popup's
 * kind, title and fields, then type or click as a user would. Afterwards Run expects every action
 * to have been used and no window to have timed out.
 */
#include "PopupTestSupport.h"

#include "dialogs/CImageExLayoutCtrl.h"
#include "dialogs/CPopupPrompts.h"
#include "model/CTemplateObject.h"
#include "strings/CStringRSCHelper.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

namespace
{
// The real popups, run modally and answered by a driver as they appear; whatever they ask in turn
// goes to the scripted answers.
class PopupPromptsTest : public PopupTest
{
protected:
    // Runs `ask` while the driver answers the windows it opens; every window must be answered.
    template <typename Ask> auto Run(std::vector<ModalDriver::Action> actions, Ask ask)
    {
        // The driver has to exist before ask() enters its modal loop, since the driver's timer is
        // what answers the windows; it is destroyed when Run returns, which stops the polling.
        ModalDriver driver(std::move(actions));
        auto answer = ask();
        // Both checks are needed: AllActed catches a prompt that opened fewer windows than
        // scripted, and Unanswered catches one that opened more, which the driver closes after its
        // idle wait instead of hanging.
        EXPECT_TRUE(driver.AllActed());
        EXPECT_EQ(driver.Unanswered(), 0);
        // The deduced return type lets one helper serve prompts that return bool, SaveChoice or
        // QString, and the Notice case, whose lambda supplies a dummy int.
        return answer;
    }

    // An action that checks the popup and clicks one of its buttons.
    static ModalDriver::Action ClickOn(int button, std::function<void(CPopUpDlg&)> check = {})
    {
        // Button and check are captured by value because the action runs later, from the driver's
        // timer, after ClickOn has returned.
        return [button, check](QWidget& modal)
        {
            auto* shown = qobject_cast<CPopUpDlg*>(&modal);
            // A failed ASSERT inside this void lambda only leaves the action, so a window that is
            // not a CPopUpDlg is never clicked.
            ASSERT_NE(shown, nullptr);
            if (check)
                check(*shown);
            // Clicks the centre of the button's rectangle, so the popup's own hit-testing decides
            // which answer it reports.
            ClickButton(*shown, button);
        };
    }

    void SetUp() override
    {
        PopupTest::SetUp();
        // Built after the base SetUp so that it takes the editor context that setup prepared; each
        // test gets a fresh instance.
        owned = std::make_unique<CPopupPrompts>(Context());
    }

    // Owned by the fixture; the one test that registers it with the context puts the scripted
    // prompts back at its end.
    std::unique_ptr<CPopupPrompts> owned;
    CPopupPrompts& real() { return *owned; }
};

TEST_F(PopupPromptsTest, QuestionsAndNoticesAreMessagePopupsTitledWithTheEditorsName)
{
    // Builds a check from the expected kind and message, so Confirm and Notice share the title and
    // modality checks.
    const auto confirm = [](int kind, const char* message)
    {
        return [kind, message](CPopUpDlg& p)
        {
            EXPECT_EQ(p.Kind(), kind);
            EXPECT_EQ(p.Title(), QStringLiteral("Panelora Editor"));
            EXPECT_EQ(p.Message(), QString::fromUtf8(message));
            EXPECT_TRUE(p.isModal());
        };
    };
    EXPECT_TRUE(Run({ClickOn(SkinOk, confirm(PopupConfirm, "Delete?"))},
                    [&] { return real().Confirm(QStringLiteral("Delete?")); }));
    // Confirm is true only for OK; Cancel and the close button both count as no.
    EXPECT_FALSE(Run({ClickOn(SkinCancel)}, [&] { return real().Confirm(QStringLiteral("?")); }));
    EXPECT_FALSE(Run({ClickOn(SkinClose)}, [&] { return real().Confirm(QStringLiteral("?")); }));
    Run({ClickOn(SkinOk, confirm(PopupNotice, "Failed to open Template."))},
        [&]
        {
            // The check above expects GetString(33) to give this notice text; Notice returns
            // nothing, so the lambda returns 0 to give Run a value.
            real().Notice(GetString(33));
            return 0;
        });
}

TEST_F(PopupPromptsTest, TheSaveQuestionHasThreeAnswers)
{
    struct Case
    {
        int button;
        SaveChoice choice;
    };
    // The close button maps to Cancel just as the Cancel button does, so only OK and DontSave
    // produce other answers.
    const Case cases[] = {{SkinOk, SaveChoice::Save},
                          {SkinDontSave, SaveChoice::DontSave},
                          {SkinCancel, SaveChoice::Cancel},
                          {SkinClose, SaveChoice::Cancel}};
    for (const Case& c : cases)
    {
        const SaveChoice choice =
            Run({ClickOn(c.button, [](CPopUpDlg& p) { EXPECT_TRUE(p.IsSaveQuestion()); })},
                [&] { return real().AskToSave(GetString(31)); });
        // Streaming the button makes a failure name the case that failed.
        EXPECT_EQ(choice, c.choice) << c.button;
    }
}

TEST_F(PopupPromptsTest, TheNewTemplateFormHandsBackNameAndSize)
{
    NewTemplateForm form;
    const bool ok = Run({[](QWidget& modal)
                         {
                             auto& p = static_cast<CPopUpDlg&>(modal);
                             EXPECT_EQ(p.Title(), QStringLiteral("New Template"));
                             TypeInto(*p.EditOf(EditName), QStringLiteral("Lobby"));
                             // One step down the ratio list from its initial entry is what yields
                             // the 1080 by 1920 checked below.
                             QTest::keyClick(p.RatioList(), Qt::Key_Down);
                             ClickButton(p, SkinOk);
                         }},
                        [&] { return real().NewTemplate(form); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(form.name, QStringLiteral("Lobby"));
    EXPECT_EQ(form.width, 1080);
    EXPECT_EQ(form.height, 1920);

    // Cancel must leave every field of the form as it was given.
    NewTemplateForm untouched{QStringLiteral("kept"), 1, 2};
    EXPECT_FALSE(Run({ClickOn(SkinCancel)}, [&] { return real().NewTemplate(untouched); }));
    EXPECT_EQ(untouched.name, QStringLiteral("kept"));
}

TEST_F(PopupPromptsTest, TheScreenSizePopupOpensOnTheSizeGivenAndHandsBackTheChoice)
{
    ScreenSizeForm form{3840, 1080, LayerFit::ScaleWithScreen};
    const bool ok =
        Run({[](QWidget& modal)
             {
                 auto& p = static_cast<CPopUpDlg&>(modal);
                 EXPECT_EQ(p.Kind(), PopupScreenSize);
                 EXPECT_EQ(p.Title(), QStringLiteral("Screen Size"));
                 // The popup opens on the size passed in. One step down the ratio list then gives
                 // 1080 by 3840, and one step down the fit list gives KeepPixels.
                 EXPECT_EQ(p.RatioList()->currentText(), QString::fromUtf8("3840 × 1080"));
                 QTest::keyClick(p.RatioList(), Qt::Key_Down);
                 QTest::keyClick(p.LayerFitList(), Qt::Key_Down);
                 ClickButton(p, SkinOk);
             }},
            [&] { return real().ChooseScreenSize(form); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(form.width, 1080);
    EXPECT_EQ(form.height, 3840);
    EXPECT_EQ(form.fit, LayerFit::KeepPixels);

    // Cancel leaves the form as given.
    ScreenSizeForm untouched{1000, 700, LayerFit::ScaleWithScreen};
    EXPECT_FALSE(Run({ClickOn(SkinCancel)}, [&] { return real().ChooseScreenSize(untouched); }));
    EXPECT_EQ(untouched.width, 1000);
}

TEST_F(PopupPromptsTest, LayerPropertiesComeBackAsValuesAndTheLayerIsNotTouched)
{
    auto image = MakeLayer(KindImage, Rect{0, 0, 400, 300});
    LayerPropertyResult result;
    const bool ok = Run({[](QWidget& modal)
                         {
                             auto& p = static_cast<CPopUpDlg&>(modal);
                             EXPECT_EQ(p.Kind(), PopupObjectProperty);
                             EXPECT_EQ(p.Title(), QStringLiteral("Property (Image)"));
                             // Only X changes: 20 shifts the 400-wide rectangle, so its right edge
                             // becomes 420 and its width is kept.
                             TypeInto(*p.EditOf(EditX), QStringLiteral("20"));
                             ClickButton(p, SkinOk);
                         }},
                        [&]
                        {
                            return real().EditLayerProperties(PopupObjectProperty,
                                                              QStringLiteral("Property (Image)"),
                                                              *image, result);
                        });
    EXPECT_TRUE(ok);
    EXPECT_EQ(result.template_rect, (Rect{20, 0, 420, 300}));
    // The popup works on a copy, so the layer passed in keeps its rectangle.
    EXPECT_EQ(image->template_rect, (Rect{0, 0, 400, 300}));

    auto imageText = MakeLayer(KindImageText, Rect{0, 0, 800, 400});
    LayerPropertyResult edited;
    EXPECT_TRUE(Run({[](QWidget& modal)
                     {
                         auto& p = static_cast<CPopUpDlg&>(modal);
                         // SkinAddText adds an object to the copy. The image-text layer starts
                         // with 2 default objects, the copy comes back with 3, and the original
                         // still has 2.
                         ClickButton(p, SkinAddText);
                         ClickButton(p, SkinOk);
                     }},
                    [&] {
                        return real().EditLayerProperties(PopupImageTextProperty, QString(),
                                                          *imageText, edited);
                    }));
    ASSERT_NE(edited.edited_copy, nullptr);
    EXPECT_EQ(edited.edited_copy->objects->GetCount(), 3);
    EXPECT_EQ(imageText->objects->GetCount(), 2);

    LayerPropertyResult cancelled;
    EXPECT_FALSE(Run({ClickOn(SkinClose)},
                     [&] {
                         return real().EditLayerProperties(PopupImageTextProperty, QString(),
                                                           *imageText, cancelled);
                     }));
    // A closed popup hands back no copy.
    EXPECT_EQ(cancelled.edited_copy, nullptr);
}

TEST_F(PopupPromptsTest, AnInvalidValueShowsANoticeOverThePopupWhichStaysOpen)
{
    // The notice is a popup of its own, modal over the property popup.
    GetEditorContext().SetPrompts(owned.get());
    auto text = MakeLayer(KindText, Rect{0, 0, 400, 300});
    QPointer<CPopUpDlg> property;
    LayerPropertyResult result;
    // Three windows in order: the property popup, where a width of 5000 is refused; the notice
    // over it; and the same property popup again, still holding 5000, where 500 is accepted.
    const bool ok = Run(
        {[&property](QWidget& modal)
         {
             // Kept in a QPointer so that the notice's check can compare its parent with this
             // popup.
             property = qobject_cast<CPopUpDlg*>(&modal);
             TypeInto(*property->EditOf(EditWidth), QStringLiteral("5000"));
             ClickButton(*property, SkinOk);
         },
         ClickOn(SkinOk,
                 [&property](CPopUpDlg& notice)
                 {
                     EXPECT_EQ(notice.Kind(), PopupNotice);
                     EXPECT_EQ(notice.Message(),
                               QStringLiteral("Please check the position and size of Text again?"));
                     EXPECT_EQ(notice.parentWidget(), property.data());
                 }),
         [](QWidget& modal)
         {
             auto& p = static_cast<CPopUpDlg&>(modal);
             EXPECT_EQ(p.Kind(), PopupObjectProperty);
             // The refused text is still there, so OK neither closed nor reset the popup.
             EXPECT_EQ(p.EditOf(EditWidth)->text(), QStringLiteral("5000"));
             TypeInto(*p.EditOf(EditWidth), QStringLiteral("500"));
             ClickButton(p, SkinOk);
         }},
        [&] { return real().EditLayerProperties(PopupObjectProperty, QString(), *text, result); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(result.template_rect, (Rect{0, 0, 500, 300}));
    // Restored unconditionally, since the failed EXPECT checks above would not end the test early.
    GetEditorContext().SetPrompts(prompts.get());
}

TEST_F(PopupPromptsTest, ObjectPropertiesOpenWithTheObjectAndCheckAgainstItsLayer)
{
    auto holder = MakeLayer(KindImageText, Rect{100, 100, 900, 500});
    // The second default object of the image-text layer, with template rectangle 10,257 to
    // 790,390, which is checked against the holder layer.
    const CBaseObject& caption = *holder->objects->GetAt(1);
    Rect accepted;
    EXPECT_TRUE(Run({[](QWidget& modal)
                     {
                         auto& p = static_cast<CPopUpDlg&>(modal);
                         EXPECT_EQ(p.Kind(), PopupTemplateObjectProperty);
                         // The popup opens showing the object's Y of 257. Typing 267 moves the
                         // rectangle down by 10 and keeps its height, so the bottom goes from 390
                         // to 400.
                         EXPECT_EQ(p.EditOf(EditY)->text(), QStringLiteral("257"));
                         TypeInto(*p.EditOf(EditY), QStringLiteral("267"));
                         ClickButton(p, SkinOk);
                     }},
                    [&]
                    {
                        return real().EditObjectProperties(QStringLiteral("Property (Text)"),
                                                           *holder, caption, accepted);
                    }));
    EXPECT_EQ(accepted, (Rect{10, 267, 790, 400}));
    // The object itself is unchanged; only accepted carries the new rectangle.
    EXPECT_EQ(caption.GetTemplateRect(), (Rect{10, 257, 790, 390}));
}

TEST_F(PopupPromptsTest, OkOnAnEmptyLibraryChoosesNothing)
{
    const QString chosen = Run({ClickOn(SkinOk,
                                        [](CPopUpDlg& p)
                                        {
                                            EXPECT_EQ(p.Kind(), PopupOpenTemplate);
                                            EXPECT_EQ(p.size(), QSize(696, 626));
                                        })},
                               [&] { return real().ChooseFromLibrary(); });
    // With nothing in the library, OK hands back an empty string.
    EXPECT_TRUE(chosen.isEmpty());
}

TEST_F(PopupPromptsTest, FileChoosersOfferTemplateFilesInTheGivenFolder)
{
    const QString folder = TestHome() + QStringLiteral("/choose");
    QDir().mkpath(folder);
    // A real file is needed because the open dialog accepts only existing files.
    const QString existing = WriteTestFile(folder + QStringLiteral("/Lobby.tmplt"), "x");

    // Builds an action that checks the dialog's setup for the mode. An empty pick rejects the
    // dialog; any other pick is typed into the file name field and accepted.
    const auto checked = [folder](QFileDialog::AcceptMode mode, const QString& pick)
    {
        return [folder, mode, pick](QWidget& modal)
        {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->acceptMode(), mode);
            EXPECT_EQ(dialog->nameFilters(),
                      QStringList{QStringLiteral("Panelora Template File (*.tmplt)")});
            EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("tmplt"));
            // Canonical paths are compared so that links or differently spelled paths to the same
            // folder still match.
            EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder).canonicalPath());
            if (mode == QFileDialog::AcceptOpen)
            {
                EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
            }
            else
                EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
            if (pick.isEmpty())
            {
                dialog->reject();
                return;
            }
            // Typed into the file name, as a user would.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(pick);
            static_cast<QDialog*>(dialog)->accept();
        };
    };
    // Choosing the existing file hands back its full path.
    EXPECT_EQ(Run({checked(QFileDialog::AcceptOpen, existing)},
                  [&] { return real().ChooseFileToOpen(folder); }),
              existing);
    EXPECT_TRUE(Run({checked(QFileDialog::AcceptOpen, QString())},
                    [&] { return real().ChooseFileToOpen(folder); })
                    .isEmpty());
    // The suggested name is offered; the suffix is added; an existing file is not questioned.
    EXPECT_EQ(Run({[&](QWidget& modal)
                   {
                       auto* dialog = qobject_cast<QFileDialog*>(&modal);
                       ASSERT_NE(dialog, nullptr);
                       // Before anything is typed, the dialog preselects the suggested name with
                       // the suffix added.
                       EXPECT_EQ(QFileInfo(dialog->selectedFiles().value(0)).fileName(),
                                 QStringLiteral("New Template.tmplt"));
                       // Typing Lobby without a suffix gives back the existing Lobby.tmplt path,
                       // so the suffix was added and saving over the file raised no question.
                       checked(QFileDialog::AcceptSave, QStringLiteral("Lobby"))(modal);
                   }},
                  [&] { return real().ChooseFileToSave(folder, QStringLiteral("New Template")); }),
              existing);
    // A rejected save dialog hands back an empty string.
    EXPECT_TRUE(Run({checked(QFileDialog::AcceptSave, QString())},
                    [&] { return real().ChooseFileToSave(folder, QStringLiteral("x")); })
                    .isEmpty());
}
} // namespace
