// Long random sequences of edits through the commands: every step undone and redone must give
// back exactly the template it stood for.
#include "ScriptedPrompts.h"
#include "TestSupport.h"

#include "canvas/ObjectOperations.h"
#include "commands/LayerEditCommand.h"
#include "commands/LayerFlagCommand.h"
#include "commands/MoveLayerCommand.h"
#include "commands/SequenceCommand.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"
#include "model/CRandomGenerator.h"
#include "model/CTemplateObject.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <vector>

namespace
{
// Shorthands for the shared editor context and its layer list.
CEditorContext& Context()
{
    return GetEditorContext();
}

CObjectLayerList& Layers()
{
    return *Context().document->layers;
}

// Makes random edits from one seed. Its own mt19937 picks the edits, and the document's random
// generator is seeded with the same number, so one seed replays the same run.
class RandomEdits
{
public:
    explicit RandomEdits(unsigned seed) : m_random(seed) { Doc().Random().Seed(seed); }

    // Uniform from 0 to count - 1; count must be at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    CObjectLayer* PickLayer()
    {
        return Layers().IsEmpty() ? nullptr : Layers().GetAt(Pick(Layers().GetCount()));
    }

    // Selects outside any command, as a click does; the state of the current stack index then
    // includes that selection, until the step pushes something.
    CObjectLayer* SelectSome()
    {
        // PickLayer gives null on an empty list, which clears the selection.
        CObjectLayer* layer = PickLayer();
        Layers().Select(layer);
        if (m_selected)
            m_selected();
        return layer;
    }

    // One random edit. `selected` is told when the selection changes before a push; a step that
    // adds no step puts the selection back.
    void Step(ScriptedPrompts& prompts, std::function<void()> selected)
    {
        // The callback refers to the caller's locals, so it is kept only for this step and cleared
        // at its end.
        m_selected = std::move(selected);
        const QUndoStack& stack = *Context().document->undo_stack;
        const int index = stack.index();
        // Kept so that a step which pushes nothing can put the selection back, leaving the
        // recorded state of the current index true.
        CObjectLayer* const selection = Layers().GetSelected();
        Edit(prompts);
        // A step that ends at the same index added nothing (a drag back to its start may still
        // have dropped the steps that could be redone).
        if (stack.index() == index)
        {
            Layers().Select(selection);
            if (m_selected)
                m_selected();
        }
        m_selected = nullptr;
    }

private:
    void Edit(ScriptedPrompts& prompts)
    {
        CEditorContext& context = Context();
        // Ten equally likely edits; 9 falls to the default case, a flag change.
        switch (Pick(10))
        {
        case 0:
            // A kind from 1 to 6.
            AddLayerOfKind(context, 1 + Pick(6));
            break;
        case 1:
            SelectSome();
            MakeObjectCopy(context);
            break;
        case 2:
            // Yes three times in four.
            prompts.confirms = {Pick(4) != 0};
            // PickLayer gives null on an empty list.
            DeleteObject(context, PickLayer());
            break;
        case 3:
            Drag();
            break;
        case 4:
            Resize();
            break;
        case 5:
            Nudges();
            break;
        case 6:
            Properties(prompts);
            break;
        case 7:
        {
            const int count = Layers().GetCount();
            // The from index runs -1 to count - 1 and the gap -1 to count, so positions outside
            // the list are tried too. With 4 layers that is -1..3 and -1..4.
            context.document->Push(std::make_unique<MoveLayerCommand>(
                *context.document, Pick(count + 1) - 1, Pick(count + 2) - 1));
            break;
        }
        case 8:
            if (CObjectLayer* layer = PickLayer())
                context.document->Push(std::make_unique<SequenceCommand>(
                    *context.document, *layer, Pick(Layers().GetCount() + 1)));
            break;
        default:
            // One of the two flags, set to 0 or 1, often to the value it already has.
            if (CObjectLayer* layer = PickLayer())
                context.document->Push(std::make_unique<LayerFlagCommand>(
                    *context.document, *layer,
                    Pick(2) == 0 ? LayerFlagCommand::Flag::Visible : LayerFlagCommand::Flag::Locked,
                    Pick(2)));
            break;
        }
    }

    // One drag of 1 to 5 mouse moves, each up to 40 pixels either way on each axis, all under one
    // gesture number so they merge. A move that yields no rectangle pushes nothing, but the point
    // still advances.
    void Drag()
    {
        CObjectLayer* layer = SelectSome();
        if (layer == nullptr)
            return;
        Layers().SetDragTarget(layer);
        const std::uint64_t gesture = ++m_gesture;
        int x = 500, y = 300;
        for (int move = Pick(5); move >= 0; --move)
        {
            const int nx = x + Pick(81) - 40, ny = y + Pick(81) - 40;
            if (const auto rect = Layers().MovedDragTargetRect(nx, ny, x, y))
                Context().document->Push(std::make_unique<LayerEditCommand>(
                    *Context().document, *layer,
                    [r = *rect](CObjectLayer& l) { l.SetDisplayRect(r, DocScale(), 1, 0); },
                    CommandId::DragLayer, gesture));
            x = nx;
            y = ny;
        }
        // Cleared so no drag target is left over; ExpectInvariants requires any target to be in
        // the list.
        Layers().SetDragTarget(nullptr);
    }

    // One resize from a handle 1 to 8 through 1 to 4 points, x from -60 to 1339 and y from -40 to
    // 759, all under one gesture. No drag target is set.
    void Resize()
    {
        CObjectLayer* layer = SelectSome();
        if (layer == nullptr)
            return;
        const std::uint64_t gesture = ++m_gesture;
        const int handle = 1 + Pick(8);
        for (int move = Pick(4); move >= 0; --move)
        {
            if (const auto rect =
                    Layers().ResizedSelectedRect(handle, Pick(1400) - 60, Pick(800) - 40))
                Context().document->Push(std::make_unique<LayerEditCommand>(
                    *Context().document, *layer,
                    [r = *rect](CObjectLayer& l) { l.SetDisplayRect(r, DocScale(), 0, 1); },
                    CommandId::DragLayer, gesture));
        }
    }

    // 1 to 6 presses of an arrow key (VK_LEFT plus 0 to 3). Each press is a move or, when grow is
    // 1, a resize. All presses share one gesture so they merge.
    void Nudges()
    {
        CObjectLayer* layer = SelectSome();
        if (layer == nullptr)
            return;
        const std::uint64_t gesture = ++m_gesture;
        for (int press = Pick(6); press >= 0; --press)
        {
            const int grow = Pick(2);
            if (const auto rect = Layers().NudgedRect(VK_LEFT + Pick(4), grow))
                Context().document->Push(std::make_unique<LayerEditCommand>(
                    *Context().document, *layer,
                    [r = *rect, grow](CObjectLayer& l)
                    { l.SetDisplayRect(r, DocScale(), !grow, grow); },
                    CommandId::NudgeLayer, gesture));
        }
    }

    // Scripts the properties popup for a random layer. Its answer sets a template rectangle from
    // (0..899, 0..499) to (900..1899, 500..1079), so it is never empty, and an aspect index from 0
    // to 4. For an Image+Text popup it also returns an edited copy, half the time with an extra
    // text object. Returning true accepts the popup.
    void Properties(ScriptedPrompts& prompts)
    {
        SelectSome();
        const Rect rect{Pick(900), Pick(500), 900 + Pick(1000), 500 + Pick(580)};
        const bool addObject = Pick(2) == 0;
        const std::int32_t aspect = Pick(5);
        prompts.layerProperties = {
            [rect, addObject, aspect](int kind, const CObjectLayer& layer,
                                      LayerPropertyResult& result)
            {
                result.template_rect = rect;
                result.aspect_index = aspect;
                if (kind == PopupImageTextProperty)
                {
                    result.edited_copy = CopyLayer(layer);
                    if (addObject)
                    {
                        auto object = std::make_unique<CTemplateTextObject>();
                        object->SetTemplateRect({10, 10, 60, 40}, DocScale());
                        result.edited_copy->AddObject(std::move(object));
                    }
                }
                return true;
            }};
        EditObjectProperties(Context());
    }

    std::mt19937 m_random;
    // Raised for every gesture, so no two gestures of a run share a number.
    std::uint64_t m_gesture = 0;
    std::function<void()> m_selected;
};

// Checked after every step, undo and redo. The selected layer and the drag target must be null or
// in the list, and item ids must be unique. There may be at most one Video and one Rss layer.
// modified must be 1 exactly when the stack is off its clean index.
void ExpectInvariants(int step)
{
    const CObjectLayerList& layers = Layers();
    for (CObjectLayer* pointer : {layers.GetSelected(), layers.GetDragTarget()})
        ASSERT_TRUE(pointer == nullptr || layers.IndexOf(pointer) >= 0) << "step " << step;
    std::set<std::int32_t> ids;
    for (const auto& layer : layers)
        ASSERT_TRUE(ids.insert(layer->item_id).second) << "step " << step;
    ASSERT_LE(layers.CountKind(KindVideo), 1) << "step " << step;
    ASSERT_LE(layers.CountKind(KindRss), 1) << "step " << step;
    ASSERT_EQ(Context().document->modified(), Context().document->undo_stack->isClean() ? 0 : 1)
        << "step " << step;
}

class RandomEditsTest : public EditorTest
{
};

TEST_F(RandomEditsTest, UndoingEverythingGivesTheStartAndRedoingEverythingTheEnd)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u})
    {
        // Each seed starts from a fresh editor.
        ResetEditor();
        ScriptedPrompts prompts;
        RandomEdits edits(seed);
        QUndoStack& stack = *Context().document->undo_stack;
        // The saved bytes of the start, compared again after everything is undone.
        const QByteArray startBytes = TemplateBytes();
        // before[i]: the template as the step from index i to i + 1 found it (undo gives it back);
        // after[i]: the template as the step to index i left it (redo gives it back).
        std::vector<QByteArray> before{TemplateFingerprint()};
        std::vector<QByteArray> after{before.front()};
        const auto check = [&](const std::vector<QByteArray>& expected, const char* what, int step)
        {
            ASSERT_EQ(TemplateFingerprint(), expected[static_cast<std::size_t>(stack.index())])
                << "seed " << seed << " step " << step << " " << what << " to " << stack.index();
            ExpectInvariants(step);
        };
        for (int step = 0; step < 400; ++step)
        {
            // The fingerprint before the step; the callback updates it if the step changes the
            // selection before pushing.
            const int index = stack.index();
            QByteArray found = TemplateFingerprint();
            edits.Step(prompts, [&] { found = TemplateFingerprint(); });
            ExpectInvariants(step);
            // The step moved the index, say from 3 to 4. before[3] then becomes what the step
            // found and after[4] what it left; entries past those belonged to dropped redo steps.
            if (stack.index() != index)
            {
                before.resize(static_cast<std::size_t>(index) + 1);
                before.back() = found;
                after.resize(static_cast<std::size_t>(stack.index()) + 1);
                after.back() = TemplateFingerprint();
            }
            // Always trimmed to the stack, since a step that left the index alone may still have
            // dropped the steps that could be redone.
            before.resize(static_cast<std::size_t>(stack.count()) + 1);
            after.resize(static_cast<std::size_t>(stack.count()) + 1);
            // In about one step of twelve, undo up to 3 times and redo up to 2, checking each
            // against the recorded arrays.
            if (edits.Pick(12) == 0)
            {
                for (int back = edits.Pick(4); back > 0 && stack.canUndo(); --back)
                {
                    Context().document->Undo();
                    check(before, "undo", step);
                }
                for (int forward = edits.Pick(3); forward > 0 && stack.canRedo(); --forward)
                {
                    Context().document->Redo();
                    check(after, "redo", step);
                }
            }
        }
        // More than 100 of the 400 steps must remain on the stack, so the full undo and redo
        // chains below are long.
        ASSERT_GT(stack.count(), 100) << "seed " << seed;
        // Redo to the top and record the end bytes. Then undo to the bottom, which must give the
        // start bytes and an unmodified document, and redo again to the end bytes.
        while (stack.canRedo())
        {
            Context().document->Redo();
            check(after, "redo", -1);
        }
        const QByteArray endBytes = TemplateBytes();
        while (stack.canUndo())
        {
            Context().document->Undo();
            check(before, "undo", -1);
        }
        EXPECT_EQ(TemplateBytes(), startBytes);
        EXPECT_EQ(Context().document->modified(), 0);
        while (stack.canRedo())
        {
            Context().document->Redo();
            check(after, "redo", -1);
        }
        EXPECT_EQ(TemplateBytes(), endBytes);
    }
}
} // namespace
