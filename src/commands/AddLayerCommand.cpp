/*
 * Holds the new layers twice: as raw pointers, for selecting and detaching them, and as owned
 * pointers while they are out of the list. Redo hands ownership to the list and undo takes it
 * back, so the same objects come and go. The source's style_type is set before the layers are
 * added and reset after they are removed.
 */
#include "AddLayerCommand.h"

#include "document/TemplateDocument.h"
#include "model/CObjectLayerList.h"

AddLayerCommand::AddLayerCommand(TemplateDocument& document, std::unique_ptr<CObjectLayer> layer,
                                 StyleTypeChange styleChange)
    : TemplateCommand(document), m_styleChange(styleChange)
{
    m_layers.push_back(layer.get());
    m_owned.push_back(std::move(layer));
}

AddLayerCommand::AddLayerCommand(TemplateDocument& document,
                                 std::vector<std::unique_ptr<CObjectLayer>> layers)
    : TemplateCommand(document), m_owned(std::move(layers))
{
    for (const auto& layer : m_owned)
        m_layers.push_back(layer.get());
}

AddLayerCommand::~AddLayerCommand() = default;

void AddLayerCommand::redo()
{
    if (m_styleChange.source != nullptr)
        m_styleChange.source->style_type = m_styleChange.after;
    // Numbered after the layers already there, on top.
    for (auto& layer : m_owned)
        Layers().Append(std::move(layer));
    m_owned.clear();
    Layers().SetSelection(m_layers);
    NoteSelectionAfter();
}

void AddLayerCommand::undo()
{
    // Detaching from the last one and inserting each at the front keeps m_owned in the order
    // given, so the next redo appends them in the same order.
    for (auto it = m_layers.rbegin(); it != m_layers.rend(); ++it)
        m_owned.insert(m_owned.begin(), Layers().Detach(*it));
    if (m_styleChange.source != nullptr)
        m_styleChange.source->style_type = m_styleChange.before;
    ShowSelectionBefore();
}
