#pragma once

#include "model/CObjectLayerList.h"
#include "model/CRandomGenerator.h"
#include "model/TemplateHeader.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QUndoStack>

#include <cstdint>
#include <functional>
#include <memory>

// One template being edited: its header, its file's path, its layers, its undo stack and whether
// it is modified, which only the stack's clean state decides. Every change of the template is one
// command on the stack; the document says what changed with its signals, so that whoever shows the
// template follows, and it announces a change to the layers' structure before it happens, so that
// gestures on them end first. Nothing here is shared with another document: each has its own
// screen size, random generator and layers.
class TemplateDocument final : public QObject, public TemplateHeader, private LayerListListener
{
    Q_OBJECT

public:
    // A document with the initial header, its canvas computed for `screen`.
    explicit TemplateDocument(QSize screen = QSize(1920, 1080), QObject* parent = nullptr);
    ~TemplateDocument() override;
    TemplateDocument(const TemplateDocument&) = delete;
    TemplateDocument& operator=(const TemplateDocument&) = delete;

    QString template_path;
    std::unique_ptr<CObjectLayerList> layers;
    // After the layers, so that it goes first: its commands may own layers that left the list.
    std::unique_ptr<QUndoStack> undo_stack;

    // 1 exactly while the stack is away from its clean index.
    std::int32_t modified() const { return m_modified; }

    // The screen the canvas is computed for.
    QSize Screen() const { return m_screen; }
    void SetScreen(QSize screen) { m_screen = screen; }
    // New layers' places and new identifiers come from here.
    CRandomGenerator& Random() { return m_random; }

    // The header of a template before its file is read (see TemplateHeader::Reset).
    void ResetHeader();
    // The canvas for the header's template size on the document's screen.
    void ComputeCanvasSize();
    // The header (or the path) was written directly: the layers take its scale, and the document
    // says so.
    void HeaderWritten();

    // Every change of the template goes through the stack.
    void Push(std::unique_ptr<QUndoCommand> command);
    void Undo();
    void Redo();
    // Forgets every step; the template counts as unmodified, whatever came before.
    void ClearUndo();
    // The template as it is now is saved.
    void MarkSaved();
    // The template holds changes never saved (a copy restored after a crash): it counts as
    // modified until it is saved, whatever its steps.
    void MarkUnsaved();

    // Applies `edit` to a layer of the document and says that the layer changed.
    void EditLayer(CObjectLayer& layer, const std::function<void(CObjectLayer&)>& edit);
    // Runs `change`, which reorders or renumbers the layers, between the announcements of a
    // change of their structure.
    void ChangeStructure(const std::function<void()>& change);
    // Every layer was renamed (another language): the layers say so.
    void LayersRenamed();

    // Exchanges the template (header, path and layers) with `other`; the undo stacks, screens
    // and generators stay. Open reads into a fresh document and swaps it in on success.
    void SwapContents(TemplateDocument& other);

signals:
    // Layers are about to be added, removed or reordered (also before an undo or a redo): end
    // every gesture on them now.
    void structureAboutToChange();
    // Layers were added, removed or reordered.
    void structureChanged();
    // One layer's rectangle, flags, objects or name changed.
    void layerChanged(const CObjectLayer* layer);
    // The selected layer is another one.
    void selectionChanged();
    // The header, the canvas size or the path changed.
    void headerChanged();
    // `modified` changed.
    void modifiedChanged(bool modified);

private:
    void LayersAboutToChange() override;
    void LayersChanged() override;
    void SelectionChanged() override;
    void RefreshModified();

    QSize m_screen;
    CRandomGenerator m_random;
    std::int32_t m_modified = 0;
};

// What Open does around the reader: a fresh header (see TemplateHeader::Reset) and no layers, then
// the file read into them.
bool OpenTemplateFile(TemplateDocument& document, const QString& path);
