#include "TemplateCommand.h"

#include "document/TemplateDocument.h"

TemplateCommand::TemplateCommand(TemplateDocument& document)
    : m_document(document), m_selectionBefore(document.layers->Selection()),
      m_selectionAfter(m_selectionBefore)
{
}

CObjectLayerList& TemplateCommand::Layers() const
{
    return *m_document.layers;
}

void TemplateCommand::NoteSelectionAfter()
{
    m_selectionAfter = Layers().Selection();
}

void TemplateCommand::TakeSelectionAfterOf(const TemplateCommand& later)
{
    m_selectionAfter = later.m_selectionAfter;
}

void TemplateCommand::ShowSelectionBefore() const
{
    // A layer that is not in the list now (it left with a later step) is never selected.
    Layers().RestoreSelection(m_selectionBefore);
}

void TemplateCommand::ShowSelectionAfter() const
{
    Layers().RestoreSelection(m_selectionAfter);
}
