#pragma once

#include "TemplateCommand.h"

#include <cstdint>
#include <memory>
#include <vector>

// A copy of an Image+Text layer also gives its source a new style_type.
struct StyleTypeChange
{
    CObjectLayer* source = nullptr;
    std::int32_t before = 0;
    std::int32_t after = 0;
};

// Puts new layers on top of the list, in the order given, and selects them (adding a layer of a
// kind, a copy, a paste of one or several). While undone, the command owns the layers, and redo
// puts the very same layers back.
class AddLayerCommand final : public TemplateCommand
{
public:
    AddLayerCommand(TemplateDocument& document, std::unique_ptr<CObjectLayer> layer,
                    StyleTypeChange styleChange = {});
    AddLayerCommand(TemplateDocument& document, std::vector<std::unique_ptr<CObjectLayer>> layers);
    ~AddLayerCommand() override;

    void redo() override;
    void undo() override;

    // The last layer added.
    CObjectLayer* Layer() const { return m_layers.back(); }

private:
    std::vector<CObjectLayer*> m_layers;
    std::vector<std::unique_ptr<CObjectLayer>> m_owned;
    StyleTypeChange m_styleChange;
};
