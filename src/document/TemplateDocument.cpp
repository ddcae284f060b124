#include "TemplateDocument.h"

#include "templatefile/TemplateFile.h"

#include <ctime>

TemplateDocument::TemplateDocument(QSize screen, QObject* parent)
    : QObject(parent), layers(std::make_unique<CObjectLayerList>()),
      undo_stack(std::make_unique<QUndoStack>()), m_screen(screen)
{
    m_random.Seed(static_cast<std::uint32_t>(std::time(nullptr)));
    TemplateHeader::Reset(m_screen);
    layers->SetScale(Scale());
    layers->SetListener(this);
    connect(undo_stack.get(), &QUndoStack::indexChanged, this, [this] { RefreshModified(); });
    connect(undo_stack.get(), &QUndoStack::cleanChanged, this, [this] { RefreshModified(); });
}

TemplateDocument::~TemplateDocument()
{
    // The commands go first: they may own layers that left the list. A stack that goes says so
    // to whoever listens; nobody must hear it from a document that is going.
    undo_stack->disconnect();
    undo_stack.reset();
    layers->SetListener(nullptr);
}

void TemplateDocument::ResetHeader()
{
    TemplateHeader::Reset(m_screen);
    HeaderWritten();
}

void TemplateDocument::ComputeCanvasSize()
{
    TemplateHeader::ComputeCanvasSize(m_screen);
    HeaderWritten();
}

void TemplateDocument::HeaderWritten()
{
    layers->SetScale(Scale());
    emit headerChanged();
}

void TemplateDocument::Push(std::unique_ptr<QUndoCommand> command)
{
    if (!command)
        return;
    undo_stack->push(command.release());
    // A command that changed nothing is dropped without moving the index; `modified` still has to
    // be put right after whatever its redo touched.
    RefreshModified();
}

void TemplateDocument::Undo()
{
    if (!undo_stack->canUndo())
        return;
    emit structureAboutToChange();
    undo_stack->undo();
    RefreshModified();
}

void TemplateDocument::Redo()
{
    if (!undo_stack->canRedo())
        return;
    emit structureAboutToChange();
    undo_stack->redo();
    RefreshModified();
}

void TemplateDocument::ClearUndo()
{
    emit structureAboutToChange();
    undo_stack->clear();
    // Clearing a stack that holds no step leaves its clean state as it was, even one reset by a
    // restored copy; a template that starts afresh is unmodified whatever came before.
    undo_stack->setClean();
    RefreshModified();
}

void TemplateDocument::MarkSaved()
{
    undo_stack->setClean();
    RefreshModified();
}

void TemplateDocument::MarkUnsaved()
{
    undo_stack->resetClean();
    RefreshModified();
}

void TemplateDocument::RefreshModified()
{
    const std::int32_t now = undo_stack && !undo_stack->isClean() ? 1 : 0;
    if (now == m_modified)
        return;
    m_modified = now;
    emit modifiedChanged(now != 0);
}

void TemplateDocument::EditLayer(CObjectLayer& layer,
                                 const std::function<void(CObjectLayer&)>& edit)
{
    edit(layer);
    emit layerChanged(&layer);
}

void TemplateDocument::ChangeStructure(const std::function<void()>& change)
{
    emit structureAboutToChange();
    change();
    emit structureChanged();
}

void TemplateDocument::LayersRenamed()
{
    layers->RenameForLanguage();
    emit structureChanged();
}

void TemplateDocument::SwapContents(TemplateDocument& other)
{
    std::swap(static_cast<TemplateHeader&>(*this), static_cast<TemplateHeader&>(other));
    std::swap(template_path, other.template_path);
    layers->Swap(*other.layers);
    emit headerChanged();
    emit other.headerChanged();
}

void TemplateDocument::LayersAboutToChange()
{
    emit structureAboutToChange();
}

void TemplateDocument::LayersChanged()
{
    emit structureChanged();
}

void TemplateDocument::SelectionChanged()
{
    emit selectionChanged();
}

bool OpenTemplateFile(TemplateDocument& document, const QString& path)
{
    document.layers->RemoveAll();
    // Each file reads as if it were the first: nothing of the one before stays in the header.
    document.ResetHeader();
    const bool read = ReadTemplateFile(path, document, *document.layers, document.Screen());
    document.HeaderWritten();
    return read;
}
