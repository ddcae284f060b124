#pragma once

#include <QUndoCommand>

class CEditorContext;
class CObjectLayer;
class CObjectLayerList;

// The base of every template edit: it remembers the selection before the edit and after it, and
// puts each back on undo and redo, so that a step restores what the user saw.
class TemplateCommand : public QUndoCommand
{
public:
    TemplateCommand(const TemplateCommand&) = delete;
    TemplateCommand& operator=(const TemplateCommand&) = delete;

protected:
    explicit TemplateCommand(CEditorContext& context);

    CEditorContext& Context() const { return m_context; }
    CObjectLayerList& Layers() const;

    // The selection as the edit left it, taken at the end of the first redo.
    void NoteSelectionAfter();
    void TakeSelectionAfterOf(const TemplateCommand& later);
    void ShowSelectionBefore() const;
    void ShowSelectionAfter() const;

private:
    void Show(CObjectLayer* layer) const;

    CEditorContext& m_context;
    CObjectLayer* m_selectionBefore = nullptr;
    CObjectLayer* m_selectionAfter = nullptr;
};
