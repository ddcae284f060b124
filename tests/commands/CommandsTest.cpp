/*
 * Exercises the editor's undoable layer commands through the document's Push, Undo and Redo. The
 * fixture builds four layers afresh for each test. Its helpers wrap a change of one layer into a
 * LayerEditCommand tagged with a command id and a gesture number, the two values the merge tests
 * vary. A table runs each kind of edit from the same start and compares template fingerprints
 * across undo and redo. The other tests cover restored deletes, merged and empty steps, the
 * modified flag against the clean index, and what the views are told.
 */
#include "ScriptedPrompts.h"
#include "TestSupport.h"

#include "canvas/ObjectOperations.h"
#include "commands/AddLayerCommand.h"
#include "commands/LayerEditCommand.h"
#include "commands/LayerFlagCommand.h"
#include "commands/MoveLayerCommand.h"
#include "commands/RemoveLayerCommand.h"
#include "commands/SequenceCommand.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Four layers on a 1920 x 1080 template shown at 1280 x 720: an Image, a Text, an Image+Text with
// its default objects and a Video; the Text is selected.
class CommandTest : public EditorTest
{
protected:
    void SetUp() override
    {
        // The table test calls SetUp again for every case, so the previous scripted prompts go
        // first and a new set is made once the base has reset the editor.
        prompts.reset();
        EditorTest::SetUp();
        prompts = std::make_unique<ScriptedPrompts>();
        image = Add(KindImage, {100, 100, 300, 300});
        text = Add(KindText, {400, 100, 700, 200});
        imageText = Add(KindImageText, {100, 400, 400, 700});
        video = Add(KindVideo, {700, 300, 1020, 480});
        Layers().Select(text);
    }

    static CEditorContext& Context() { return GetEditorContext(); }
    static CObjectLayerList& Layers() { return *Context().document->layers; }
    static QUndoStack& Stack() { return *Context().document->undo_stack; }

    // Builds a layer from a canvas rectangle at the document scale and names it with the next
    // number for its kind. Image+Text layers also get their default objects. The list takes the
    // layer, and the returned pointer is what the tests keep.
    static CObjectLayer* Add(std::int32_t kind, const Rect& display)
    {
        auto layer = std::make_unique<CObjectLayer>();
        layer->kind = kind;
        layer->SetDisplayRect(display, DocScale(), 0, 0);
        layer->SetName(MakeLayerName(kind, Layers().NextNumber(kind)));
        if (kind == KindImageText)
            layer->AddDefaultObjects(DocScale());
        return Layers().Append(std::move(layer));
    }

    // Pushes a change of one layer as a LayerEditCommand. With the defaults (no id, gesture 0) it
    // is a plain edit. The id and gesture decide whether it joins the step before, as the merge
    // tests below show.
    static void Edit(CObjectLayer* layer, LayerEditCommand::Edit edit,
                     CommandId id = CommandId::None, std::uint64_t gesture = 0)
    {
        Context().document->Push(std::make_unique<LayerEditCommand>(*Context().document, *layer,
                                                                    std::move(edit), id, gesture));
    }

    // A drag step: calls with the same gesture number join one undo step.
    static void MoveTo(CObjectLayer* layer, const Rect& display, std::uint64_t gesture)
    {
        Edit(
            layer, [display](CObjectLayer& l) { l.SetDisplayRect(display, DocScale(), 1, 0); },
            CommandId::DragLayer, gesture);
    }

public:
    std::unique_ptr<ScriptedPrompts> prompts;
    CObjectLayer* image = nullptr;
    CObjectLayer* text = nullptr;
    CObjectLayer* imageText = nullptr;
    CObjectLayer* video = nullptr;
};

TEST_F(CommandTest, EveryEditUndoesAndRedoesExactly)
{
    // One kind of edit. prepare, when given, runs before the start fingerprint is taken, so its
    // effect is not counted as part of the edit.
    struct Case
    {
        const char* what;
        std::function<void(CommandTest&)> act;
        std::function<void(CommandTest&)> prepare = nullptr;
    };
    const Case cases[] = {
        {"move",
         [](CommandTest& t)
         {
             MoveTo(t.text, {420, 130, 720, 230}, 1);
         }},
        {"resize refits the default objects",
         [](CommandTest& t)
         {
             Edit(t.imageText,
                  [](CObjectLayer& l) {
                      l.SetDisplayRect({100, 400, 600, 700}, DocScale(), 0, 1);
                  });
         }},
        {"nudge",
         [](CommandTest& t)
         {
             Edit(
                 t.text,
                 [](CObjectLayer& l) {
                     l.SetDisplayRect({401, 100, 701, 200}, DocScale(), 1, 0);
                 },
                 CommandId::NudgeLayer, 1);
         }},
        {"property OK with a ratio",
         [](CommandTest& t)
         {
             Edit(t.video,
                  [](CObjectLayer& l)
                  {
                      l.SetTemplateRect({0, 0, 1440, 1080}, DocScale(), 1);
                      l.aspect_index = Aspect4x3;
                  });
         }},
        {"add",
         [](CommandTest&)
         {
             AddLayerOfKind(Context(), KindRss);
         }},
        {"copy of an Image+Text layer", [](CommandTest&) { MakeObjectCopy(Context()); },
         [](CommandTest& t)
         {
             // Selects the Image+Text layer outside any command, so the copy is made of it rather
             // than of the Text.
             Layers().Select(t.imageText);
         }},
        {"delete",
         [](CommandTest& t)
         {
             // Answers the delete confirmation with yes; DeleteObject then reports one layer
             // deleted.
             t.prompts->confirms = {true};
             EXPECT_EQ(DeleteObject(Context(), t.image), 1);
         }},
        {"reorder on the Layer tab",
         [](CommandTest&)
         {
             // Moves the layer at index 0 into gap 3; EditsThatChangeNothingAreNoSteps shows that
             // gaps 2 and 3 leave layer 2 where it is.
             Context().document->Push(
                 std::make_unique<MoveLayerCommand>(*Context().document, 0, 3));
         }},
        {"reorder on the Sequence tab",
         [](CommandTest& t)
         {
             Context().document->Push(
                 std::make_unique<SequenceCommand>(*Context().document, *t.video, 0));
         }},
        {"hide",
         [](CommandTest& t)
         {
             // Sets the Image's Visible flag to 0; the lock case below sets the Text's Locked flag
             // to 1.
             Context().document->Push(std::make_unique<LayerFlagCommand>(
                 *Context().document, *t.image, LayerFlagCommand::Flag::Visible, 0));
         }},
        {"lock",
         [](CommandTest& t)
         {
             Context().document->Push(std::make_unique<LayerFlagCommand>(
                 *Context().document, *t.text, LayerFlagCommand::Flag::Locked, 1));
         }},
    };
    for (const Case& c : cases)
    {
        // Each case starts from the four fresh layers and an empty stack. Without this, the stack
        // count and fingerprints would carry over from the case before.
        SetUp();
        if (c.prepare)
            c.prepare(*this);
        // The fingerprint covers display rectangles and the selection as well as the template, so
        // undo must restore those too.
        const QByteArray before = TemplateFingerprint();
        c.act(*this);
        const QByteArray after = TemplateFingerprint();
        // An edit that changed nothing would pass every undo check below without proving anything.
        ASSERT_NE(after, before) << c.what;
        ASSERT_EQ(Stack().count(), 1) << c.what;
        EXPECT_EQ(Context().document->modified(), 1) << c.what;
        Context().document->Undo();
        EXPECT_EQ(TemplateFingerprint(), before) << c.what;
        EXPECT_EQ(Context().document->modified(), 0) << c.what;
        // Redo followed by another undo checks that the redone state can itself be taken back.
        Context().document->Redo();
        EXPECT_EQ(TemplateFingerprint(), after) << c.what;
        Context().document->Undo();
        EXPECT_EQ(TemplateFingerprint(), before) << c.what;
    }
}

TEST_F(CommandTest, UndoingADeleteBringsBackTheSameLayerAtItsPlace)
{
    prompts->confirms = {true};
    Layers().Select(text);
    ASSERT_EQ(DeleteSelectedObject(Context()), 1);
    EXPECT_EQ(Layers().GetCount(), 3);
    EXPECT_EQ(Layers().GetSelected(), nullptr);
    // The ids run 0 to 3 in list order; with the Text at index 1 gone, the Video's id goes from 3
    // to 2.
    EXPECT_EQ(video->item_id, 2); // renumbered after the gap
    Context().document->Undo();
    // Undo puts back the same object, not a copy, at index 1 and selects it again.
    EXPECT_EQ(Layers().GetAt(1), text);
    EXPECT_EQ(Layers().GetSelected(), text);
    EXPECT_EQ(text->item_id, 1);
    EXPECT_EQ(video->item_id, 3);
}

TEST_F(CommandTest, TheMovesOfOneDragAreOneStep)
{
    // Three moves of gesture 7 merge; undo returns to the rectangle set in SetUp and redo to the
    // last one.
    MoveTo(text, {410, 110, 710, 210}, 7);
    MoveTo(text, {450, 150, 750, 250}, 7);
    MoveTo(text, {500, 160, 800, 260}, 7);
    EXPECT_EQ(Stack().count(), 1);
    Context().document->Undo();
    EXPECT_EQ(text->display_rect, (Rect{400, 100, 700, 200}));
    Context().document->Redo();
    EXPECT_EQ(text->display_rect, (Rect{500, 160, 800, 260}));
}

TEST_F(CommandTest, ADragThatEndsWhereItBeganAddsNothingAndKeepsTheExactTemplateRect)
{
    // 1000 template pixels show at 667 canvas pixels, which read back as 1001: a move there and
    // back must not drift.
    text->SetTemplateRect({1000, 150, 1450, 300}, DocScale(), 0);
    const Rect startTemplate = text->template_rect;
    const Rect start = text->display_rect;
    // One pixel right, then back to the start in the same gesture: the merged step would change
    // nothing, so it leaves the stack.
    MoveTo(text, start.Offset(1, 0), 3);
    MoveTo(text, start, 3);
    EXPECT_EQ(Stack().count(), 0);
    EXPECT_EQ(Context().document->modified(), 0);
    // The template rectangle is not recomputed from the canvas, which would turn 1000 into 1001.
    EXPECT_EQ(text->template_rect, startTemplate);
}

TEST_F(CommandTest, GesturesAndKindsOfEditNeverMergeWithEachOther)
{
    MoveTo(text, {410, 100, 710, 200}, 1);
    MoveTo(text, {420, 100, 720, 200}, 2); // the next drag
    Edit(
        text,
        [](CObjectLayer& l) {
            l.SetDisplayRect({421, 100, 721, 200}, DocScale(), 1, 0);
        },
        CommandId::NudgeLayer, 2); // a nudge never joins a drag
    Edit(
        text,
        [](CObjectLayer& l) {
            l.SetDisplayRect({422, 100, 722, 200}, DocScale(), 1, 0);
        },
        CommandId::NudgeLayer, 2);          // but nudges of one run merge
    MoveTo(image, {110, 100, 310, 300}, 2); // another layer
    // Four steps: the drag of gesture 1, the drag of gesture 2, the two nudges of gesture 2 merged
    // into one, and the Image's drag of gesture 2.
    EXPECT_EQ(Stack().count(), 4);
}

TEST_F(CommandTest, EditsThatChangeNothingAreNoSteps)
{
    Edit(text, [](CObjectLayer&) {});
    // From index 2 into gap 2, the gap below itself.
    Context().document->Push(std::make_unique<MoveLayerCommand>(*Context().document, 2, 2));
    Context().document->Push(
        std::make_unique<MoveLayerCommand>(*Context().document, 2, 3)); // the gap above itself
    // Neither sequence position changes anything for the Text.
    Context().document->Push(std::make_unique<SequenceCommand>(*Context().document, *text, 1));
    Context().document->Push(std::make_unique<SequenceCommand>(*Context().document, *text, 2));
    // The Text is already visible.
    Context().document->Push(std::make_unique<LayerFlagCommand>(
        *Context().document, *text, LayerFlagCommand::Flag::Visible, 1));
    EXPECT_EQ(Stack().count(), 0);
    EXPECT_EQ(Context().document->modified(), 0);
}

TEST_F(CommandTest, ModifiedFollowsTheCleanIndex)
{
    MoveTo(text, {410, 100, 710, 200}, 1);
    EXPECT_EQ(Context().document->modified(), 1);
    // MarkSaved makes the current index clean; modified then tracks whether the stack stands at
    // that index.
    Context().document->MarkSaved();
    EXPECT_EQ(Context().document->modified(), 0);
    Context().document->Undo();
    EXPECT_EQ(Context().document->modified(), 1);
    Context().document->Redo();
    EXPECT_EQ(Context().document->modified(), 0);
    MoveTo(text, {420, 100, 720, 200}, 2);
    // ClearUndo empties the stack and counts the present state as unmodified, even with an unsaved
    // move just pushed.
    Context().document->ClearUndo();
    EXPECT_EQ(Context().document->modified(), 0);
    EXPECT_EQ(Stack().count(), 0);
}

TEST_F(CommandTest, UndoneAddsFreeTheirLayerWhenTheyAreDropped)
{
    AddLayerOfKind(Context(), KindImage);
    CObjectLayer* added = Layers().GetSelected();
    ASSERT_NE(added, nullptr);
    // After the undo, the added layer is out of the list and the selection goes back to the Text.
    Context().document->Undo();
    EXPECT_EQ(Layers().IndexOf(added), -1);
    EXPECT_EQ(Layers().GetSelected(), text);
    MoveTo(text, {410, 100, 710, 200}, 1); // drops the undone add (and the sanitizer checks the
                                           // layer it owned is freed)
    EXPECT_EQ(Stack().count(), 1);
}

// Counts the calls of the two hooks the editor makes on its template view.
class CountingView : public IEditorView
{
public:
    void InvalidateView() override { ++invalidations; }
    void CancelGesture() override { ++cancels; }
    int invalidations = 0;
    int cancels = 0;
};

TEST_F(CommandTest, ViewsEndTheirGesturesBeforeTheListChangesOrAPopupOpens)
{
    CountingView view;
    // The view lives on this test's stack, so it is unhooked again at the end.
    Context().template_view = &view;
    struct Case
    {
        const char* what;
        std::function<void()> act;
        bool cancels;
        bool repaints;
    };
    // The cases run in order on one fixture: the undo takes back the move before it. A move is
    // expected to cancel no gesture, and a popup to change nothing on screen.
    const Case cases[] = {
        {"a move of a layer",
         [this] {
             MoveTo(text, {410, 100, 710, 200}, 9);
         },
         false, true},
        {"an undo", [] { Context().document->Undo(); }, true, true},
        {"a popup", [] { Context().GetPrompts().Notice(QStringLiteral("x")); }, true, false},
        {"an added layer", [] { AddLayerOfKind(Context(), KindText); }, true, true},
        {"a reorder",
         [] {
             Context().document->Push(
                 std::make_unique<MoveLayerCommand>(*Context().document, 0, 2));
         },
         true, true},
    };
    // What shows on screen reaches the views as the document's signals.
    int changes = 0;
    const TemplateDocument* document = Context().document.get();
    // Any of these signals counts as a change reaching the views.
    for (const auto signal :
         {&TemplateDocument::structureChanged, &TemplateDocument::selectionChanged,
          &TemplateDocument::headerChanged})
        QObject::connect(document, signal, [&changes] { ++changes; });
    QObject::connect(document, &TemplateDocument::layerChanged, [&changes] { ++changes; });
    for (const Case& c : cases)
    {
        // The counters restart for each case because the fixture is not rebuilt between them.
        view.cancels = 0;
        changes = 0;
        c.act();
        EXPECT_EQ(view.cancels > 0, c.cancels) << c.what;
        EXPECT_EQ(changes > 0, c.repaints) << c.what;
    }
    Context().template_view = nullptr;
}
} // namespace
