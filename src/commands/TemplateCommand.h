#pragma once

#include <QUndoCommand>

class TemplateDocument;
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
    explicit TemplateCommand(TemplateDocument& document);

    TemplateDocument& Document() const { return m_document; }
    CObjectLayerList& Layers() const;

    // The selection as the edit left it, taken at the end of the first redo.
    void NoteSelectionAfter();
    void TakeSelectionAfterOf(const TemplateCommand& later);
    void ShowSelectionBefore() const;
    void ShowSelectionAfter() const;

private:
    void Show(CObjectLayer* layer) const;

    TemplateDocument& m_document;
    CObjectLayer* m_selectionBefore = nullptr;
    CObjectLayer* m_selectionAfter = nullptr;
};
