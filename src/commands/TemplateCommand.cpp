#include "TemplateCommand.h"

#include "document/TemplateDocument.h"
#include "model/CObjectLayerList.h"

TemplateCommand::TemplateCommand(TemplateDocument& document)
    : m_document(document), m_selectionBefore(document.layers->GetSelected()),
      m_selectionAfter(m_selectionBefore)
{
}

CObjectLayerList& TemplateCommand::Layers() const
{
    return *m_document.layers;
}

void TemplateCommand::NoteSelectionAfter()
{
    m_selectionAfter = Layers().GetSelected();
}

void TemplateCommand::TakeSelectionAfterOf(const TemplateCommand& later)
{
    m_selectionAfter = later.m_selectionAfter;
}

void TemplateCommand::ShowSelectionBefore() const
{
    Show(m_selectionBefore);
}

void TemplateCommand::ShowSelectionAfter() const
{
    Show(m_selectionAfter);
}

void TemplateCommand::Show(CObjectLayer* layer) const
{
    // A layer that is not in the list now (it left with a later step) is never selected.
    CObjectLayerList& layers = Layers();
    layers.Select(layer != nullptr && layers.IndexOf(layer) >= 0 ? layer : nullptr);
}
