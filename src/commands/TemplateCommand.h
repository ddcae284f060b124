#pragma once

#include "model/CObjectLayerList.h"

#include <QUndoCommand>

class CObjectLayer;
class TemplateDocument;

// The base of every template edit: it remembers the selection (every selected layer and the
// current one) before the edit and after it, and puts each back on undo and redo, so that a step
// restores what the user saw.
class TemplateCommand : public QUndoCommand
{
public:
    TemplateCommand(const TemplateCommand&) = delete;
    TemplateCommand& operator=(const TemplateCommand&) = delete;

protected:
    explicit TemplateCommand(TemplateDocument& document);

    TemplateDocument& Document() const { return m_document; }
    CObjectLayerList& Layers() const;

    // The selection as the edit left it, taken at the end of the first redo.
    void NoteSelectionAfter();
    void TakeSelectionAfterOf(const TemplateCommand& later);
    void ShowSelectionBefore() const;
    void ShowSelectionAfter() const;

private:
    TemplateDocument& m_document;
    LayerSelection m_selectionBefore;
    LayerSelection m_selectionAfter;
};
