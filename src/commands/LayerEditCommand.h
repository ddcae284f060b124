#pragma once

#include "CommandIds.h"
#include "LayerSnapshot.h"
#include "TemplateCommand.h"

#include <cstdint>
#include <functional>
#include <optional>

// One edit of one layer's rectangles, Video ratio or template objects: a move, a resize or a nudge
// on the canvas, or the OK of a property popup. The edit runs once, on the first redo; from then on
// undo and redo assign the states before and after it. Commands with an id merge while they come
// from the same gesture on the same layer; a merged step that ends where it began disappears.
class LayerEditCommand final : public TemplateCommand
{
public:
    using Edit = std::function<void(CObjectLayer&)>;

    LayerEditCommand(TemplateDocument& document, CObjectLayer& layer, Edit edit,
                     CommandId id = CommandId::None, std::uint64_t gesture = 0);

    int id() const override { return static_cast<int>(m_id); }
    bool mergeWith(const QUndoCommand* other) override;
    void redo() override;
    void undo() override;

    const CObjectLayer& Layer() const { return m_layer; }

private:
    CObjectLayer& m_layer;
    Edit m_edit;
    CommandId m_id;
    std::uint64_t m_gesture;
    LayerSnapshot m_before;
    std::optional<LayerSnapshot> m_after;
};
