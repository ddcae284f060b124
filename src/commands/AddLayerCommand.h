#pragma once

#include "TemplateCommand.h"

#include <cstdint>
#include <memory>

// A copy of an Image+Text layer also gives its source a new style_type.
struct StyleTypeChange
{
    CObjectLayer* source = nullptr;
    std::int32_t before = 0;
    std::int32_t after = 0;
};

// Puts a new layer on top of the list and selects it (adding a layer of a kind, a copy, a paste).
// While undone, the command owns the layer, and redo puts the very same layer back.
class AddLayerCommand final : public TemplateCommand
{
public:
    AddLayerCommand(TemplateDocument& document, std::unique_ptr<CObjectLayer> layer,
                    StyleTypeChange styleChange = {});
    ~AddLayerCommand() override;

    void redo() override;
    void undo() override;

    CObjectLayer* Layer() const { return m_layer; }

private:
    CObjectLayer* m_layer;
    std::unique_ptr<CObjectLayer> m_owned;
    StyleTypeChange m_styleChange;
};
