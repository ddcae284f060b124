/*
 * Checks that two template documents in one process stay apart, and that reading a file touches
 * only the document it is given. Each document is compared through the bytes it would be written
 * as, so equal bytes mean equal documents. Edits() is a fixed series of edits that each push one
 * command, the way the editor makes them; the test replays it on a lone document and on a document
 * living beside another. Undo and redo are then run to both ends, and the other document's bytes
 * and signals are checked to be untouched throughout.
 */
#include "TestSupport.h"

#include "commands/AddLayerCommand.h"
#include "commands/LayerEditCommand.h"
#include "commands/LayerFlagCommand.h"
#include "commands/MoveLayerCommand.h"
#include "commands/RemoveLayerCommand.h"
#include "document/TemplateDocument.h"
#include "model/CObjectLayerList.h"
#include "templatefile/TemplateFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
QByteArray BytesOf(const TemplateDocument& document)
{
    // Writes the document with its layer list into a byte array.
    return FormatTemplateFile(document, *document.layers);
}

void AddLayer(TemplateDocument& document, std::int32_t kind, const Rect& templ)
{
    auto layer = std::make_unique<CObjectLayer>();
    layer->kind = kind;
    // The rectangle is set at this document's own scale, so the same rectangle can give different
    // layers in documents of different sizes.
    layer->SetTemplateRect(templ, document.layers->Scale(), 0);
    // An image-and-text layer gets its default objects, as the editor gives it.
    if (kind == KindImageText)
        layer->AddDefaultObjects(document.layers->Scale());
    layer->SetName(MakeLayerName(kind, document.layers->NextNumber(kind)));
    // Pushed as one command, so a single undo removes the layer again.
    document.Push(std::make_unique<AddLayerCommand>(document, std::move(layer)));
}

// Edits of every kind, as the editor makes them: adds, a move, a resize, a reorder, a flag, a
// removal, each one step.
const std::vector<std::function<void(TemplateDocument&)>>& Edits()
{
    // Built once and shared by every call. The order matters: the move and the resize use layer 1
    // and the removal layer 2, which exist only after the first three additions.
    static const std::vector<std::function<void(TemplateDocument&)>> edits = {
        [](TemplateDocument& d) {
            AddLayer(d, KindWallpaper, {0, 0, 1920, 1080});
        },
        [](TemplateDocument& d) {
            AddLayer(d, KindImageText, {300, 200, 900, 650});
        },
        [](TemplateDocument& d) {
            AddLayer(d, KindText, {1000, 100, 1600, 300});
        },
        [](TemplateDocument& d)
        {
            CObjectLayer& moved = *d.layers->GetAt(1);
            const CanvasScale scale = d.layers->Scale();
            d.Push(std::make_unique<LayerEditCommand>(
                d, moved,
                [scale](CObjectLayer& layer)
                { layer.SetDisplayRect(layer.display_rect.Offset(33, 17), scale, 1, 0); }));
        },
        [](TemplateDocument& d)
        {
            CObjectLayer& resized = *d.layers->GetAt(1);
            const CanvasScale scale = d.layers->Scale();
            d.Push(std::make_unique<LayerEditCommand>(
                d, resized,
                [scale](CObjectLayer& layer) {
                    layer.SetTemplateRect({300, 200, 1100, 900}, scale, 1);
                }));
        },
        [](TemplateDocument& d) { d.Push(std::make_unique<MoveLayerCommand>(d, 2, 1)); },
        [](TemplateDocument& d)
        {
            d.Push(std::make_unique<LayerFlagCommand>(d, *d.layers->GetAt(0),
                                                      LayerFlagCommand::Flag::Visible, 0));
        },
        [](TemplateDocument& d)
        { d.Push(std::make_unique<RemoveLayerCommand>(d, *d.layers->GetAt(2))); },
    };
    return edits;
}

// Two templates in one process: whatever is done to one, the other is as it was, and each is as
// it would be alone.
TEST_F(EditorTest, TwoDocumentsInOneProcessNeverTouchEachOther)
{
    TemplateDocument alone(QSize(1920, 1080));
    std::vector<QByteArray> aloneAfter;
    for (const auto& edit : Edits())
    {
        edit(alone);
        // The bytes after each edit are what the same edit must give in a document that has a
        // neighbour.
        aloneAfter.push_back(BytesOf(alone));
    }

    TemplateDocument first(QSize(1920, 1080));
    TemplateDocument second(QSize(1366, 768));
    second.template_title = QStringLiteral("Second");
    second.template_width = 1080;
    second.template_height = 1920;
    second.template_orientation = QStringLiteral("portrait");
    // The canvas size is computed again after the header changes, before any layer is added at the
    // new scale.
    second.ComputeCanvasSize();
    AddLayer(second, KindVideo, {0, 0, 1080, 608});
    AddLayer(second, KindRss, {0, 1800, 1080, 1920});
    int secondChanges = 0;
    // Any signal from the second document counts as being touched by the first.
    for (const auto signal :
         {&TemplateDocument::structureChanged, &TemplateDocument::selectionChanged,
          &TemplateDocument::headerChanged})
        QObject::connect(&second, signal, [&secondChanges] { ++secondChanges; });
    QObject::connect(&second, &TemplateDocument::layerChanged,
                     [&secondChanges] { ++secondChanges; });
    // Taken after the second document's own additions, so its two undo steps are part of what must
    // stay the same.
    const QByteArray secondBytes = BytesOf(second);

    for (std::size_t i = 0; i < Edits().size(); ++i)
    {
        Edits()[i](first);
        EXPECT_EQ(BytesOf(first), aloneAfter[i]) << "edit " << i;
        EXPECT_EQ(BytesOf(second), secondBytes) << "edit " << i;
    }
    // Every step back and forth again.
    while (first.undo_stack->canUndo())
        first.Undo();
    EXPECT_EQ(first.layers->GetCount(), 0);
    EXPECT_EQ(first.modified(), 0);
    while (first.undo_stack->canRedo())
        first.Redo();
    EXPECT_EQ(BytesOf(first), aloneAfter.back());
    EXPECT_EQ(BytesOf(second), secondBytes);
    // Only the second document's two additions are on its own undo stack.
    EXPECT_EQ(second.undo_stack->count(), 2);
    EXPECT_EQ(second.Scale(), (CanvasScale{1080, 1920, 288, 512}));
    EXPECT_EQ(secondChanges, 0) << "the other document heard nothing";

    // And the other way round.
    second.Undo();
    EXPECT_EQ(BytesOf(first), aloneAfter.back());
    EXPECT_EQ(second.layers->GetCount(), 1);
}

TEST_F(EditorTest, OpenReadsIntoTheDocumentItIsGivenAndLeavesOthersAlone)
{
    TemplateDocument reader(QSize(1920, 1080));
    TemplateDocument other(QSize(1920, 1080));
    AddLayer(other, KindText, {10, 10, 500, 200});
    const QByteArray otherBytes = BytesOf(other);
    // Reading the example file fills this document only; its layer list takes the document's
    // scale.
    ASSERT_TRUE(OpenTemplateFile(reader, QStringLiteral(PANELORA_EXAMPLES_DIR "/lobby.tmplt")));
    EXPECT_GT(reader.layers->GetCount(), 0);
    EXPECT_EQ(reader.layers->Scale(), reader.Scale());
    EXPECT_EQ(BytesOf(other), otherBytes);
    // Writing changes nothing of what it writes.
    const QByteArray once = BytesOf(reader);
    EXPECT_EQ(BytesOf(reader), once);
}
} // namespace
