#pragma once

#include "CommandIds.h"
#include "LayerSnapshot.h"
#include "TemplateCommand.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// One edit of the rectangles, Video ratio or template objects of one or several layers at once: a
// move, a resize or a nudge on the canvas (of every selected layer), an alignment, or the OK of a
// property popup. The edit runs once per layer, on the first redo; from then on undo and redo
// assign the states before and after it. Commands with an id merge while they come from the same
// gesture on the same layers; a merged step that ends where it began disappears.
class LayerEditCommand final : public TemplateCommand
{
public:
    using Edit = std::function<void(CObjectLayer&)>;

    LayerEditCommand(TemplateDocument& document, CObjectLayer& layer, Edit edit,
                     CommandId id = CommandId::None, std::uint64_t gesture = 0);
    LayerEditCommand(TemplateDocument& document, std::vector<CObjectLayer*> layers, Edit edit,
                     CommandId id = CommandId::None, std::uint64_t gesture = 0);

    int id() const override { return static_cast<int>(m_id); }
    bool mergeWith(const QUndoCommand* other) override;
    void redo() override;
    void undo() override;

    const CObjectLayer& Layer() const { return *m_layers.front(); }

private:
    // Puts every layer in its state before (or after) the edit.
    void Apply(const std::vector<LayerSnapshot>& states);
    bool LooksLikeBefore(const std::vector<LayerSnapshot>& states) const;

    std::vector<CObjectLayer*> m_layers;
    Edit m_edit;
    CommandId m_id;
    std::uint64_t m_gesture;
    std::vector<LayerSnapshot> m_before;
    std::vector<LayerSnapshot> m_after;
};
