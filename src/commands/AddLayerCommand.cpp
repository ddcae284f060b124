#include "AddLayerCommand.h"

#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"

AddLayerCommand::AddLayerCommand(CEditorContext& context, std::unique_ptr<CObjectLayer> layer,
                                 StyleTypeChange styleChange)
    : TemplateCommand(context), m_layer(layer.get()), m_owned(std::move(layer)),
      m_styleChange(styleChange)
{
}

AddLayerCommand::~AddLayerCommand() = default;

void AddLayerCommand::redo()
{
    Context().CancelGestures();
    if (m_styleChange.source != nullptr)
        m_styleChange.source->style_type = m_styleChange.after;
    // Numbered after the layers already there, on top.
    Layers().Append(std::move(m_owned));
    Layers().Select(m_layer);
    NoteSelectionAfter();
    Context().RepaintLayerViews();
}

void AddLayerCommand::undo()
{
    Context().CancelGestures();
    m_owned = Layers().Detach(m_layer);
    if (m_styleChange.source != nullptr)
        m_styleChange.source->style_type = m_styleChange.before;
    ShowSelectionBefore();
    Context().RepaintLayerViews();
}
