/*
 * Exercises the layer list's bookkeeping: appending and numbering, reordering with MoveLayer,
 * sorting by item id, z-order insertion, walking and clearing the selection, deleting, and the
 * document signals around each change. It also covers per-kind name numbers, renaming for a
 * language, and full-screen video detection. Layers carry one-letter names so that Named can find
 * them and Order can spell the list as a string such as "ABC". Looping cases call ResetEditor
 * first so that each one starts from an empty list.
 */
#include "TestSupport.h"

#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"
#include "model/CRandomGenerator.h"
#include "strings/CStringRSCHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::AtLeast;

namespace
{
class LayerListTest : public EditorTest
{
protected:
    CObjectLayerList& List() { return *GetEditorContext().document->layers; }

    // Appends layers named by the given letters, each with the given kind.
    void AddLayers(const std::string& names, std::int32_t kind = KindImage)
    {
        for (const char name : names)
        {
            auto layer = std::make_unique<CObjectLayer>();
            layer->name = QString(QChar::fromLatin1(name));
            layer->kind = kind;
            List().Append(std::move(layer));
        }
    }

    // Linear search that returns the first layer with that one-letter name, or null if no layer
    // has it.
    CObjectLayer* Named(char name)
    {
        for (const auto& layer : List())
        {
            if (layer->name == QString(QChar::fromLatin1(name)))
                return layer.get();
        }
        return nullptr;
    }

    // Concatenates the names in list order, so "BCAD" means B is at position 0.
    std::string Order()
    {
        std::string order;
        for (const auto& layer : List())
            order += layer->name.toStdString();
        return order;
    }
};

// item_id follows the position at append time, so C, appended third, gets 2. GetAt returns null
// for any index outside 0..size-1.
TEST_F(LayerListTest, AppendNumbersByCount)
{
    AddLayers("ABC");
    EXPECT_EQ(Order(), "ABC");
    EXPECT_EQ(Named('C')->item_id, 2);
    EXPECT_EQ(List().GetAt(1), Named('B'));
    EXPECT_EQ(List().GetAt(3), nullptr);
    EXPECT_EQ(List().GetAt(-1), nullptr);
}

// MoveLayer takes a layer index and a gap index from 0 to the size, where gap i sits before layer
// i. Moving from 0 to gap 3 puts A between C and D, giving "BCAD", and gap 4 is the end. Gap from
// + 1 leaves the order alone but still reports 1, while gap from itself reports 0. A negative
// index, a from past the last layer or a gap past the end returns 0 and leaves the list unchanged.
TEST_F(LayerListTest, MoveLayerPutsOneLayerIntoAGap)
{
    struct Case
    {
        int from;
        int to;
        int result;
        const char* order;
    };
    const Case cases[] = {
        {0, 3, 1, "BCAD"},
        {0, 4, 1, "BCDA"},
        {3, 0, 1, "DABC"},
        {2, 1, 1, "ACBD"},
        {0, 1, 1, "ABCD"}, // moving into its own gap changes nothing but still
                           // counts
        {2, 2, 0, "ABCD"},
        {-1, 0, 0, "ABCD"},
        {0, -1, 0, "ABCD"},
        {0, 5, 0, "ABCD"},
        {4, 0, 0, "ABCD"},
        {-7, 1, 0, "ABCD"},
    };
    for (const Case& c : cases)
    {
        ResetEditor();
        AddLayers("ABCD");
        int changes = 0;
        // Counts structureChanged emissions, which must equal MoveLayer's result in every case.
        QObject::connect(GetEditorContext().document.get(), &TemplateDocument::structureChanged,
                         [&changes] { ++changes; });
        EXPECT_EQ(List().MoveLayer(c.from, c.to), c.result) << c.from << " to " << c.to;
        EXPECT_EQ(Order(), c.order) << c.from << " to " << c.to;
        // The list says it changed exactly when it did; `modified` follows the undo stack.
        EXPECT_EQ(changes, c.result) << c.from << " to " << c.to;
    }
}

// SortByItemId returns the layers ordered by item_id, with ties kept in list order, so {5, 2, 2}
// gives B, C, A, and then renumbers their item_id as 0, 1, 2 in that order. The list itself keeps
// its order, and z_order is reset to each layer's list position whatever the ids were.
TEST_F(LayerListTest, SortByItemIdNormalisesBothOrders)
{
    struct Case
    {
        std::vector<int> ids; // in list order A, B, C, ...
        std::string sorted;
        std::vector<int> zOrders; // of A, B, C, ...
    };
    const Case cases[] = {
        {{5, 2, 2}, "BCA", {0, 1, 2}},
        {{2, 0, 1}, "BCA", {0, 1, 2}},
        {{0, 0, 0}, "ABC", {0, 1, 2}},
        {{-3, 100, 7}, "ACB", {0, 1, 2}},
    };
    for (const Case& c : cases)
    {
        ResetEditor();
        AddLayers(std::string("ABCDEFGH").substr(0, c.ids.size()));
        for (std::size_t i = 0; i < c.ids.size(); ++i)
            List().GetAt(static_cast<int>(i))->item_id = c.ids[i];

        const std::vector<CObjectLayer*> sorted = List().SortByItemId();
        std::string names;
        for (std::size_t i = 0; i < sorted.size(); ++i)
        {
            names += sorted[i]->name.toStdString();
            EXPECT_EQ(sorted[i]->item_id, static_cast<int>(i));
        }
        EXPECT_EQ(names, c.sorted);
        for (std::size_t i = 0; i < c.ids.size(); ++i)
            EXPECT_EQ(List().GetAt(static_cast<int>(i))->z_order, c.zOrders[i]);
        EXPECT_EQ(Order(), std::string("ABCDEFGH").substr(0, c.ids.size())) << "list stays";
    }
}

// Inserting one layer at a time keeps the list ascending by z_order, with equal values in arrival
// order: {5, -1, 5, 3} for A..D gives B (-1), D (3), A (5), C (5).
TEST_F(LayerListTest, InsertByZOrderBuildsTheStackingOrder)
{
    struct Case
    {
        std::vector<int> zOrders; // of A, B, C, ... in reading order
        std::string order;
    };
    const Case cases[] = {
        {{2, 0, 1}, "BCA"},
        {{1, 1, 0}, "CAB"}, // equal z-orders keep their reading order
        {{0, 1, 2}, "ABC"},
        {{5, -1, 5, 3}, "BDAC"},
    };
    for (const Case& c : cases)
    {
        ResetEditor();
        for (std::size_t i = 0; i < c.zOrders.size(); ++i)
        {
            auto layer = std::make_unique<CObjectLayer>();
            layer->name = QString(QChar::fromLatin1(static_cast<char>('A' + i)));
            layer->z_order = c.zOrders[i];
            List().InsertByZOrder(std::move(layer));
        }
        EXPECT_EQ(Order(), c.order);
    }
}

// Reading a file inserts all its layers at once; the result must be the one-by-one insertion's,
// also into a list that is not sorted by z-order.
TEST_F(LayerListTest, InsertingManyMatchesInsertingOneByOne)
{
    // Seeded with 7 so that every run replays the same 200 rounds. Existing layers are appended
    // without sorting and named in lowercase, new ones in uppercase, so the order string shows
    // where each new layer landed.
    CRandomGenerator random;
    random.Seed(7);
    for (int round = 0; round < 200; ++round)
    {
        const int existing = random.Next() % 6;
        const int added = random.Next() % 8;
        std::vector<int> existingZ, addedZ;
        for (int i = 0; i < existing; ++i)
            existingZ.push_back(random.Next() % 5 - 1);
        for (int i = 0; i < added; ++i)
            addedZ.push_back(random.Next() % 5 - 1);

        // Builds the same starting list from the recorded z values, then adds the new layers one
        // by one or as a single batch, and returns the resulting order.
        const auto build = [&](bool oneByOne)
        {
            // A standalone list, not the document's, so the two builds cannot affect each other or
            // the document.
            CObjectLayerList list;
            const auto make = [](int z, char name)
            {
                auto layer = std::make_unique<CObjectLayer>();
                layer->z_order = z;
                layer->name = QString(QChar::fromLatin1(name));
                return layer;
            };
            for (int i = 0; i < existing; ++i)
                list.Append(make(existingZ[i], static_cast<char>('a' + i)));
            std::vector<std::unique_ptr<CObjectLayer>> fresh;
            for (int i = 0; i < added; ++i)
                fresh.push_back(make(addedZ[i], static_cast<char>('A' + i)));
            if (oneByOne)
            {
                for (auto& layer : fresh)
                    list.InsertByZOrder(std::move(layer));
            }
            else
            {
                list.InsertAllByZOrder(std::move(fresh));
            }
            std::string order;
            for (const auto& layer : list)
                order += layer->name.toStdString();
            return order;
        };
        ASSERT_EQ(build(false), build(true)) << "round " << round;
    }
}

// SelectNext wraps both ways: forward from the last layer goes to the first, and backward from the
// first goes to the last. With no selection (-1), either direction starts at position 0, and a
// single layer selects itself again.
TEST_F(LayerListTest, SelectNextWalksAndWraps)
{
    struct Case
    {
        const char* layers;
        int selected; // list position, -1 for none
        int backwards;
        int expected;
    };
    const Case cases[] = {
        {"ABC", 0, 0, 1},  {"ABC", 2, 0, 0},  {"ABC", 0, 1, 2}, {"ABC", 1, 1, 0},
        {"ABC", -1, 0, 0}, {"ABC", -1, 1, 0}, {"A", 0, 0, 0},   {"A", 0, 1, 0},
    };
    for (const Case& c : cases)
    {
        ResetEditor();
        AddLayers(c.layers);
        List().SelectIndex(c.selected);
        List().SelectNext(c.backwards);
        EXPECT_EQ(List().GetSelected(), List().GetAt(c.expected))
            << c.layers << " from " << c.selected << " backwards " << c.backwards;
    }

    ResetEditor();
    // On an empty list there is nothing to pick, so the selection stays null.
    List().SelectNext(0);
    EXPECT_EQ(List().GetSelected(), nullptr);

    // A selection that is not in the list restarts at the first layer.
    AddLayers("AB");
    // A layer on the stack that is never appended. Select accepts it, and SelectNext then falls
    // back to the first layer even when walking backwards.
    CObjectLayer stranger;
    List().Select(&stranger);
    List().SelectNext(1);
    EXPECT_EQ(List().GetSelected(), Named('A'));
}

// Indexes past either end clear the selection instead of keeping the last valid one.
TEST_F(LayerListTest, SelectIndexBeyondTheListSelectsNone)
{
    AddLayers("AB");
    List().SelectIndex(1);
    EXPECT_EQ(List().GetSelected(), Named('B'));
    List().SelectIndex(2);
    EXPECT_EQ(List().GetSelected(), nullptr);
    List().SelectIndex(0);
    List().SelectIndex(-1);
    EXPECT_EQ(List().GetSelected(), nullptr);
}

// Deleting B closes the gap: the survivors' item_id and z_order become their new positions 0 and
// 1. The selection and the drag target both pointed at B, so both are cleared, and the document's
// modified flag stays 0.
TEST_F(LayerListTest, DeleteLayerRenumbersAndClearsPointersToIt)
{
    AddLayers("ABC");
    List().Select(Named('B'));
    List().SetDragTarget(Named('B'));

    EXPECT_EQ(List().DeleteLayer(Named('B')), 1);
    EXPECT_EQ(Order(), "AC");
    EXPECT_EQ(Named('A')->item_id, 0);
    EXPECT_EQ(Named('C')->item_id, 1);
    EXPECT_EQ(Named('A')->z_order, 0);
    EXPECT_EQ(Named('C')->z_order, 1);
    EXPECT_EQ(List().GetSelected(), nullptr);
    EXPECT_EQ(List().GetDragTarget(), nullptr) << "a drag must not go on with a deleted layer";
    EXPECT_EQ(GetEditorContext().document->modified(), 0) << "only a step on the stack marks it";
}

// Only pointers equal to the deleted layer are cleared. The selected stranger is dropped, the drag
// target A survives, and with nothing removed the call returns 0.
TEST_F(LayerListTest, DeleteLayerOfAStrangerStillClearsTheSelection)
{
    AddLayers("AB");
    CObjectLayer stranger;
    List().Select(&stranger);
    List().SetDragTarget(Named('A'));
    EXPECT_EQ(List().DeleteLayer(&stranger), 0);
    EXPECT_EQ(List().GetSelected(), nullptr);
    EXPECT_EQ(List().GetDragTarget(), Named('A'));
    EXPECT_EQ(Order(), "AB");
    EXPECT_EQ(GetEditorContext().document->modified(), 0);
}

// Every structure change is announced first; the handler checks that the announcement count is one
// ahead of the completed count. The two appends, the move and the real delete make four, while the
// repeated Select and the delete of null emit nothing. The selection signal fires twice: once on
// choosing A, and once when deleting A clears it.
TEST_F(LayerListTest, ChangesReachTheDocumentsSignalsAnnouncedBeforehand)
{
    const TemplateDocument* document = GetEditorContext().document.get();
    int announced = 0;
    int structure = 0;
    int selection = 0;
    QObject::connect(document, &TemplateDocument::structureAboutToChange,
                     [&] { EXPECT_EQ(++announced, structure + 1) << "before, not after"; });
    QObject::connect(document, &TemplateDocument::structureChanged, [&] { ++structure; });
    QObject::connect(document, &TemplateDocument::selectionChanged, [&] { ++selection; });

    AddLayers("AB");
    List().Select(Named('A'));
    List().Select(Named('A')); // the same selection: nothing to tell
    List().MoveLayer(0, 2);
    List().DeleteLayer(Named('A'));
    List().DeleteLayer(nullptr); // not in the list: nothing to tell
    EXPECT_EQ(structure, 4);
    EXPECT_EQ(announced, 4);
    EXPECT_EQ(selection, 2) << "chosen, then gone with its layer";
}

// RemoveAll also resets the selection, the drag target and the dragging flag, not just the layers.
TEST_F(LayerListTest, RemoveAllEmptiesTheListAndItsState)
{
    AddLayers("AB");
    List().Select(Named('A'));
    List().SetDragTarget(Named('B'));
    List().SetDragging(1);
    List().RemoveAll();
    EXPECT_TRUE(List().IsEmpty());
    EXPECT_EQ(List().GetSelected(), nullptr);
    EXPECT_EQ(List().GetDragTarget(), nullptr);
    EXPECT_EQ(List().IsDragging(), 0);
}

// NextNumber scans the layers of the requested kind, reads the leading digits after the last blank
// of each name and returns the largest value plus one, or 1 when no name yields a number. "12x"
// counts as 12, "-5" does not lower the result, and the value saturates at 2147483647 instead of
// wrapping.
TEST_F(LayerListTest, NextNumberFollowsTheHighestNumberOfTheKind)
{
    struct Case
    {
        std::vector<const char*> imageNames;
        std::int32_t expected;
    };
    const Case cases[] = {
        {{}, 1},
        {{"Image 01", "Image 07"}, 8},
        {{"Image 01", "Image 02"}, 3},
        {{"Image 99"}, 100},
        {{"Image"}, 1},                      // no blank
        {{"Image abc"}, 1},                  // no digits
        {{"My photo 12x"}, 13},              // leading digits after the last blank
        {{"Image -5"}, 1},                   // negative numbers never lower the count
        {{"이미지 04"}, 5},                  // names in another language count as well
        {{"Image 99999999999"}, 2147483647}, // saturates instead of overflowing
        {{"Image 2147483647"}, 2147483647},
    };
    for (const Case& c : cases)
    {
        ResetEditor();
        for (const char* name : c.imageNames)
        {
            auto layer = std::make_unique<CObjectLayer>();
            layer->kind = KindImage;
            layer->name = QString::fromUtf8(name);
            List().Append(std::move(layer));
        }
        // Layers of other kinds do not count.
        auto text = std::make_unique<CObjectLayer>();
        text->kind = KindText;
        text->name = QStringLiteral("Text 50");
        List().Append(std::move(text));
        EXPECT_EQ(List().NextNumber(KindImage), c.expected)
            << (c.imageNames.empty() ? "" : c.imageNames.front());
    }
    // After the loop the list holds the last case's image layer and one text layer, so CountKind
    // finds 1 text layer and 0 video layers.
    EXPECT_EQ(List().CountKind(KindText), 1);
    EXPECT_EQ(List().CountKind(KindVideo), 0);
}

// RenameForLanguage replaces everything before the last blank with the kind's word in the language
// set by SetLanguage(100), keeping the blank and what follows it: "My big caption 2" becomes "텍스트
// 2". A name without a blank is left as it is, KindUnknown's word is empty, and a trailing blank
// keeps an empty suffix.
TEST_F(LayerListTest, RenameForLanguageReplacesTheKindWord)
{
    struct Case
    {
        std::int32_t kind;
        const char* before;
        const char* after; // in Korean
    };
    const Case cases[] = {
        {KindImage, "Image 03", "이미지 03"},
        {KindVideo, "Video 10", "비디오 10"},
        {KindText, "My big caption 2", "텍스트 2"},
        {KindImage, "Photo", "Photo"},    // no blank: stays
        {KindUnknown, "Thing 04", " 04"}, // kind 0 has no name
        {KindRss, "RSS ", "뉴스피드 "},   // the blank and what follows are kept
    };
    for (const Case& c : cases)
    {
        auto layer = std::make_unique<CObjectLayer>();
        layer->kind = c.kind;
        layer->name = QString::fromUtf8(c.before);
        List().Append(std::move(layer));
    }
    CStringRSCHelper::Instance().SetLanguage(100);
    List().RenameForLanguage();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(List().GetAt(static_cast<int>(i))->name, QString::fromUtf8(cases[i].after));
}

// A video layer counts only when its template rect is exactly the 1920 x 1080 template from the
// origin. One pixel short or shifted does not count, and neither does the same rect on an image
// layer.
TEST_F(LayerListTest, FullScreenVideoCoversExactlyTheTemplate)
{
    struct Case
    {
        std::int32_t kind;
        Rect rect;
        int expected;
    };
    const Case cases[] = {
        {KindVideo, {0, 0, 1920, 1080}, 1},
        {KindVideo, {0, 0, 1920, 1079}, 0},
        {KindVideo, {1, 0, 1921, 1080}, 0},
        {KindImage, {0, 0, 1920, 1080}, 0},
    };
    for (const Case& c : cases)
    {
        ResetEditor();
        auto layer = std::make_unique<CObjectLayer>();
        layer->kind = c.kind;
        layer->SetTemplateRect(c.rect, DocScale(), 0);
        List().Append(std::move(layer));
        EXPECT_EQ(List().HasFullScreenVideo(), c.expected);
    }
}
} // namespace
