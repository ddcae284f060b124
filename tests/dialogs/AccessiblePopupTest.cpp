/*
 * Tests that each popup kind exposes itself to assistive tools through Qt's accessibility
 * interfaces, in English and in Korean. The checks cover the dialog's role and name, its message
 * text, each field label paired with its field's role, and its buttons in order. Each case opens
 * the popup with Show, which fills `popup`, and then queries the tree that Dialog returns. It then
 * presses a button through the action interface and resets `popup` before the next case. Further
 * tests cover the Image+Text add buttons and the template gallery list, whose library FreshLibrary
 * empties first.
 */
#include "AccessibilitySupport.h"
#include "PopupTestSupport.h"

#include "dialogs/CImageExLayoutCtrl.h"
#include "dialogs/CTemplateItemsGridCtrl.h"
#include "document/TemplateDocument.h"
#include "editor/DataFolders.h"
#include "editor/Settings.h"
#include "model/CTemplateObject.h"
#include "strings/CStringRSCHelper.h"
#include "templatefile/TemplateFile.h"

#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QDir>

namespace
{
// Used for every expected name, so the Korean literals are compared as UTF-8 text with what the
// popup exposes.
QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Every popup kind as assistive tools walk it, in English and in Korean.
class AccessiblePopupTest : public PopupTest
{
protected:
    void TearDown() override
    {
        PopupTest::TearDown();
        // The base teardown runs first, then the language goes back to English, because the tests
        // switch it to Korean partway through.
        Context().SetLanguage(LanguageEnglish);
    }

    QAccessibleInterface* Dialog() const
    {
        // Valid only after Show has filled `popup`; callers assert it is not null before using it.
        return QAccessible::queryAccessibleInterface(popup.get());
    }

    // The popup's labels, each with the role of the field it labels.
    static std::vector<std::pair<QString, QAccessible::Role>> LabelsOf(QAccessibleInterface* dialog)
    {
        std::vector<std::pair<QString, QAccessible::Role>> labels;
        for (int i = 0; i < dialog->childCount(); ++i)
        {
            QAccessibleInterface* const child = dialog->child(i);
            // Only static text that labels a field counts, so a message or title, which labels
            // nothing, is skipped and a notice yields an empty list. The second LabelledBy call
            // takes the first labelled field's role.
            if (child->role() != QAccessible::StaticText || LabelledBy(child).empty())
                continue;
            labels.emplace_back(child->text(QAccessible::Name), LabelledBy(child).front()->role());
        }
        return labels;
    }

    // An empty template library.
    static void FreshLibrary()
    {
        // Removes the whole data root and then recreates the folders, so every test starts with a
        // template folder that holds no files.
        QDir(GetDataRoot()).removeRecursively();
        PrepareDataFolders();
    }

    static QAccessibleInterface* Button(QAccessibleInterface* dialog, const char* name)
    {
        // The name must be in the current language, so a Korean run passes the Korean text.
        return FindAccessible(dialog, QAccessible::Button, Text(name));
    }
};

using LabelList = std::vector<std::pair<const char*, QAccessible::Role>>;

// One row of the table: a description used in failure messages, the kind passed to Show, an
// optional call that prepares the popup, and the expected labels and buttons for each language, in
// order.
struct PopupCase
{
    const char* what;
    int kind;
    std::function<void(CPopUpDlg&)> prepare;
    LabelList english;
    LabelList korean;
    std::vector<const char*> englishButtons;
    std::vector<const char*> koreanButtons;
};

constexpr QAccessible::Role kEdit = QAccessible::EditableText;
constexpr QAccessible::Role kCombo = QAccessible::ComboBox;

TEST_F(AccessiblePopupTest, EveryKindNamesItsLabelsFieldsAndButtonsInEachLanguage)
{
    // The prepare lambdas capture these layers by reference, so the layers must outlive the table.
    const auto image = MakeLayer(KindImage, Rect{0, 0, 400, 300});
    const auto video = MakeLayer(KindVideo, Rect{0, 0, 640, 360});
    const auto captioned = MakeLayer(KindImageText, Rect{0, 0, 800, 450});
    const LabelList position = {{"X", kEdit}, {"Y", kEdit}, {"Width", kEdit}, {"Height", kEdit}};
    const LabelList koreanPosition = {{"X", kEdit}, {"Y", kEdit}, {"가로", kEdit}, {"세로", kEdit}};
    const std::vector<const char*> answers = {"OK", "Cancel", "Close"};
    const std::vector<const char*> koreanAnswers = {"확인", "취소", "닫기"};
    // Appends a combo label to a copy of a label list, so the four position labels plus "Ratio"
    // give five, ending with the combo box.
    const auto withRatio = [](LabelList labels, const char* ratio)
    {
        labels.emplace_back(ratio, kCombo);
        return labels;
    };
    // Same as withRatio, but the added entry is the layout area, exposed as a Graphic.
    const auto withLayout = [](LabelList labels, const char* area)
    {
        labels.emplace_back(area, QAccessible::Graphic);
        return labels;
    };
    const PopupCase cases[] = {
        {"question", PopupConfirm, {}, {}, {}, answers, koreanAnswers},
        {"notice", PopupNotice, {}, {}, {}, {"OK", "Close"}, {"확인", "닫기"}},
        {"save question",
         PopupConfirm,
         [](CPopUpDlg& p) { p.SetSaveQuestion(); },
         {},
         {},
         {"Save", "Don't Save", "Cancel", "Close"},
         {"저장", "저장 안 함", "취소", "닫기"}},
        {"new template",
         PopupNewTemplate,
         {},
         {{"Name", kEdit}, {"Width", kEdit}, {"Height", kEdit}, {"Ratio", kCombo}},
         {{"이름", kEdit}, {"가로", kEdit}, {"세로", kEdit}, {"화면비율", kCombo}},
         answers,
         koreanAnswers},
        {"layer", PopupObjectProperty, [&image](CPopUpDlg& p) { p.SetPropertyLayer(*image); },
         position, koreanPosition, answers, koreanAnswers},
        {"video", PopupVideoProperty, [&video](CPopUpDlg& p) { p.SetPropertyLayer(*video); },
         withRatio(position, "Ratio"), withRatio(koreanPosition, "화면비율"), answers,
         koreanAnswers},
        {"image and text",
         PopupImageTextProperty,
         [&captioned](CPopUpDlg& p) { p.SetPropertyLayer(*captioned); },
         withLayout(position, "Text"),
         withLayout(koreanPosition, "텍스트"),
         {"Add Image", "Add Text", "OK", "Cancel", "Close"},
         {"이미지 추가", "텍스트 추가", "확인", "취소", "닫기"}},
        {"object", PopupTemplateObjectProperty,
         [&captioned](CPopUpDlg& p)
         { p.SetPropertyObject(*captioned, *captioned->objects->GetAt(0)); },
         position, koreanPosition, answers, koreanAnswers},
    };
    // Every case runs twice, first in English and then in Korean, against the same layers.
    for (const bool korean : {false, true})
    {
        Context().SetLanguage(korean ? LanguageKorean : LanguageEnglish);
        for (const PopupCase& c : cases)
        {
            const QString title = QStringLiteral("Title of ") + Text(c.what);
            // Only kinds numbered at or below PopupNotice get a message, which must then appear as
            // static text. The other kinds get an empty one, and that check is skipped.
            const QString message =
                c.kind <= PopupNotice ? QStringLiteral("Message of ") + Text(c.what) : QString();
            CPopUpDlg& p = Show(c.kind, title, message, c.prepare);
            QAccessibleInterface* const dialog = Dialog();
            ASSERT_NE(dialog, nullptr) << c.what;
            EXPECT_EQ(dialog->role(), QAccessible::Dialog) << c.what;
            EXPECT_EQ(dialog->text(QAccessible::Name), title) << c.what;
            if (!message.isEmpty())
            {
                EXPECT_NE(FindAccessible(dialog, QAccessible::StaticText, message), nullptr)
                    << c.what;
            }

            const LabelList& expectedLabels = korean ? c.korean : c.english;
            std::vector<std::pair<QString, QAccessible::Role>> expected;
            for (const auto& [label, role] : expectedLabels)
                expected.emplace_back(Text(label), role);
            // The comparison covers order as well as content, so the labels must appear in exactly
            // this sequence.
            EXPECT_EQ(LabelsOf(dialog), expected) << c.what << (korean ? " in Korean" : "");
            for (int slot = 0; slot < LabelSlotCount; ++slot)
            {
                QWidget* const field = p.FieldOf(slot);
                // Every label slot that has a field, other than the ratio list, must carry its
                // label's trimmed text as its accessible name.
                if (field != nullptr && field != p.RatioList())
                {
                    EXPECT_EQ(field->accessibleName(), p.LabelText(slot).trimmed()) << c.what;
                }
            }

            QStringList buttons;
            for (const char* name : korean ? c.koreanButtons : c.englishButtons)
                buttons << Text(name);
            EXPECT_EQ(ChildNames(dialog, QAccessible::Button), buttons) << c.what;

            // The last answer before the close box closes the popup as a click on it does.
            const QString last = buttons.at(buttons.size() - 2);
            // Close is always listed last, so this is the button before it: Cancel for most kinds,
            // OK for the notice, whose list holds only OK and Close. Pressing it must close the
            // popup with PopupOk for the notice and PopupCancel otherwise.
            QAccessibleInterface* const answer = FindAccessible(dialog, QAccessible::Button, last);
            EXPECT_TRUE(DoAction(answer, QAccessibleActionInterface::pressAction()));
            EXPECT_FALSE(IsOpen()) << c.what;
            EXPECT_EQ(p.result(), c.kind == PopupNotice ? PopupOk : PopupCancel) << c.what;
            // Releases the closed popup before the next Show.
            popup.reset();
        }
    }
    // No case may raise any prompt.
    EXPECT_TRUE(prompts->log.isEmpty());
}

TEST_F(AccessiblePopupTest, TheImageTextButtonsAddObjectsToTheLayoutArea)
{
    const auto captioned = MakeLayer(KindImageText, Rect{0, 0, 800, 450});
    CPopUpDlg& p = ShowForLayer(PopupImageTextProperty, *captioned);
    // Counts objects in the edited copy, which the add buttons change. Two presses must add two
    // objects and leave the popup open.
    const int before = p.LayoutEditor()->EditedCopy()->objects->GetCount();
    EXPECT_TRUE(DoAction(Button(Dialog(), "Add Image"), QAccessibleActionInterface::pressAction()));
    EXPECT_TRUE(DoAction(Button(Dialog(), "Add Text"), QAccessibleActionInterface::pressAction()));
    EXPECT_EQ(p.LayoutEditor()->EditedCopy()->objects->GetCount(), before + 2);
    EXPECT_TRUE(IsOpen());
}

TEST_F(AccessiblePopupTest, TheGalleryListsTheSavedTemplatesAndOneIsChosenByName)
{
    FreshLibrary();
    QStringList paths;
    for (const char* name : {"Lobby", "Canteen"})
    {
        // Saved in the order Lobby, then Canteen, so paths[0] is Lobby.
        paths << GetTemplateFolder() + u'/' + Text(name) + QStringLiteral(".tmplt");
        ASSERT_TRUE(WriteTemplateFile(paths.last(), Doc(), DocLayers()));
    }
    for (const bool korean : {false, true})
    {
        Context().SetLanguage(korean ? LanguageKorean : LanguageEnglish);
        // The library is attached in the prepare call, so the gallery is filled before the popup
        // is queried.
        CPopUpDlg& p =
            Show(PopupOpenTemplate, GetString(5), QString(),
                 [](CPopUpDlg& d) { CTemplateItemsGridCtrl::AttachLibraryTo(Context(), d); });
        QAccessibleInterface* const gallery =
            FindAccessible(Dialog(), QAccessible::List,
                           korean ? Text("저장된 템플릿") : QStringLiteral("Saved Templates"));
        ASSERT_NE(gallery, nullptr);
        // The list is sorted by name, so Canteen comes first and child(1) is Lobby, which is
        // paths[0].
        EXPECT_EQ(ChildNames(gallery, QAccessible::ListItem),
                  QStringList({QStringLiteral("Canteen"), QStringLiteral("Lobby")}));
        // Pressing a list item selects that item alone; OK then returns its path.
        EXPECT_TRUE(DoAction(gallery->child(1), QAccessibleActionInterface::pressAction()));
        EXPECT_TRUE(gallery->child(1)->state().selected);
        EXPECT_FALSE(gallery->child(0)->state().selected);
        EXPECT_TRUE(DoAction(Button(Dialog(), korean ? "확인" : "OK"),
                             QAccessibleActionInterface::pressAction()));
        EXPECT_EQ(p.result(), PopupOk);
        EXPECT_EQ(p.TemplatePath(), paths[0]);
        popup.reset();
    }
}

TEST_F(AccessiblePopupTest, AnEmptyGallerySaysSo)
{
    FreshLibrary();
    // With nothing saved, the list holds one static text and no list items; this test runs in
    // English only.
    Show(PopupOpenTemplate, GetString(5), QString(),
         [](CPopUpDlg& d) { CTemplateItemsGridCtrl::AttachLibraryTo(Context(), d); });
    QAccessibleInterface* const gallery =
        FindAccessible(Dialog(), QAccessible::List, QStringLiteral("Saved Templates"));
    ASSERT_NE(gallery, nullptr);
    EXPECT_EQ(ChildNames(gallery, QAccessible::StaticText),
              QStringList{QStringLiteral("No saved Template.")});
    EXPECT_TRUE(ChildNames(gallery, QAccessible::ListItem).isEmpty());
}
} // namespace
