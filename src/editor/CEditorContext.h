#pragma once

#include "model/Rect.h"

#include <QByteArray>
#include <QString>
#include <QUndoStack>

#include <cstdint>
#include <memory>

class CGdipTextHelper2;
class CObjectLayerList;
class IEditorView;
class IMainFrame;
class IPaneFactory;
class IPaneFrame;
class Prompts;
class PromptGate;

// Editing modes.
enum EditorMode : std::int32_t
{
    ModeNone = 0,
    ModeTemplateDesign = 1,
    ModeSlideCreation = 2,
    ModeContentsEdit = 3,
};

// The one process-wide state of the editor: the current template's header, its layers, the mode,
// the language, the canvas size and the windows that show them. Reached only through
// GetEditorContext.
class CEditorContext
{
    friend CEditorContext& GetEditorContext();

    // Enters the context as the one under construction before anything else is made, so that
    // GetEditorContext called during construction finds it; leaves again if construction fails.
    struct CreationMark
    {
        explicit CreationMark(CEditorContext* context);
        ~CreationMark();
        CreationMark(const CreationMark&) = delete;
        CreationMark& operator=(const CreationMark&) = delete;
    };

    CreationMark m_creationMark; // first member: made before every other field

    CEditorContext();

public:
    CEditorContext(const CEditorContext&) = delete;
    CEditorContext& operator=(const CEditorContext&) = delete;
    ~CEditorContext();

    // Canvas size from the template size and the primary screen; exchanges the template's width
    // and height first when a portrait template is stored wider than high.
    void ComputeCanvasSize();
    // The header of a template before its file is read, as the editor starts with it: no title,
    // type 99999901, group 1000, 1920 x 1080 landscape, and its canvas.
    void ResetTemplateHeader();
    // Canvas pixels to template pixels and back, each coordinate rounded half up.
    Rect ToTemplateRect(const Rect& display) const;
    Rect ToDisplayRect(const Rect& templ) const;

    // Switches the user-interface language, stores it and refreshes what is on screen.
    void SetLanguage(std::int32_t code);

    // Repaint requests; nothing happens while the view is not there.
    void InvalidateCanvasView() const;
    void InvalidateLayerView() const;
    void InvalidateResourceView() const;
    // The canvas and the layer pane, after a change of the template's layers.
    void RepaintLayerViews() const;
    // Ends every view's mouse gesture; before the layer list changes and before any popup opens.
    void CancelGestures() const;

    // Every popup goes through here: gestures are cancelled before it opens. Without installed
    // popups every question is answered with Cancel.
    Prompts& GetPrompts();
    // Installs the popups; not owned. None puts the Cancel answers back.
    void SetPrompts(Prompts* prompts);
    Prompts* InstalledPrompts() const;

    // Every change of the template is one command on the undo stack; `modified` follows the
    // stack: 1 exactly while it is away from its clean index.
    void Push(std::unique_ptr<QUndoCommand> command);
    void Undo();
    void Redo();
    // Forgets every step (New and Open); the template counts as unmodified.
    void ClearUndo();
    // The template as it is now is saved.
    void MarkSaved();
    // Sets `modified` from the stack and tells the main window when that differs from what it was
    // last told: layer-list edits set `modified` themselves, so its old value proves nothing.
    void RefreshModified();

    // Shutdown, once the windows are gone: the undo steps, the layer list and the two text
    // helpers go; everything that reads them tolerates their absence from then on.
    void ReleaseTemplateObjects();

    std::int32_t language = 0;
    IMainFrame* main_frame = nullptr;
    std::int32_t mode = ModeNone;
    std::int32_t modified = 0;
    std::int32_t template_open = 0;
    QString template_path;
    QString template_title;
    std::int32_t template_type = 99999901;
    std::int32_t template_group = 1000;
    std::int32_t template_width = 1920;
    std::int32_t template_height = 1080;
    QString template_orientation = QStringLiteral("landscape");
    std::int32_t canvas_width = 0;
    std::int32_t canvas_height = 0;
    IPaneFactory* template_doc_template = nullptr;
    IPaneFrame* template_frame = nullptr;
    IEditorView* template_view = nullptr;
    std::int32_t template_pane_visible = 0;
    IPaneFactory* layer_doc_template = nullptr;
    IPaneFrame* layer_frame = nullptr;
    IEditorView* layer_view = nullptr;
    std::int32_t layer_pane_visible = 0;
    std::int32_t layer_pane_tab = 0;
    IPaneFactory* resource_doc_template = nullptr;
    IPaneFrame* resource_frame = nullptr;
    IEditorView* resource_view = nullptr;
    std::int32_t resource_pane_visible = 0;
    std::unique_ptr<CObjectLayerList> layers;
    // After the layer list, so that it goes first: its commands may own layers that left the list.
    std::unique_ptr<QUndoStack> undo_stack;
    std::int32_t layer_alpha = 50;
    // 16 px regular, black, opaque: the layer labels on the canvas and in thumbnails.
    std::unique_ptr<CGdipTextHelper2> object_text_helper;
    // The same settings, for the template gallery.
    std::unique_ptr<CGdipTextHelper2> gallery_text_helper;
    // The image writer's format for thumbnails: PNG, else BMP, empty when neither is there.
    QByteArray image_encoder;

private:
    std::unique_ptr<PromptGate> m_promptGate;
    // The `modified` the main window was last told of.
    std::int32_t m_toldModified = 0;
};

// The one editor context, made on the first call.
CEditorContext& GetEditorContext();

// Destroys the editor context now instead of at process exit; the next GetEditorContext makes a
// fresh one. Start-up code and tests that need the editor's initial state use it.
void DestroyEditorContext();

// The index of the image writer whose MIME type equals `mimeType` exactly, with its format in
// `encoder`; -1 when there is none.
int FindEncoderClsid(const QByteArray& mimeType, QByteArray* encoder);
