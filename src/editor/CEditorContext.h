#pragma once

#include "model/LayerPaint.h"
#include "templatefile/TemplateThumbnail.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class CGdipTextHelper2;
class IEditorView;
class IMainFrame;
class IPaneFactory;
class IPaneFrame;
class Prompts;
class PromptGate;
class TemplateDocument;

// Editing modes.
enum EditorMode : std::int32_t
{
    ModeNone = 0,
    ModeTemplateDesign = 1,
    ModeSlideCreation = 2,
    ModeContentsEdit = 3,
};

// The one process-wide state of the editor: the template being edited (its document), the mode,
// the language, the windows that show them and the program's settings. Reached only through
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

    // Switches the user-interface language, stores it and refreshes what is on screen.
    void SetLanguage(std::int32_t code);

    // Repaint requests for what the program changes (the language, the layer opacity); the
    // template's own changes reach the views as the document's signals. Nothing happens while
    // the view is not there.
    void InvalidateCanvasView() const;
    void InvalidateLayerView() const;
    void InvalidateResourceView() const;
    // The canvas and the layer pane.
    void RepaintLayerViews() const;
    // Ends every view's mouse gesture; before the layer list changes and before any popup opens.
    void CancelGestures() const;

    // Every popup goes through here: gestures are cancelled before it opens. Without installed
    // popups every question is answered with Cancel.
    Prompts& GetPrompts();
    // Installs the popups; not owned. None puts the Cancel answers back.
    void SetPrompts(Prompts* prompts);
    Prompts* InstalledPrompts() const;

    // How the canvas draws the layers: at `layer_alpha`, labelled by the object text helper.
    LayerPaint Paint() const;
    // How Save makes thumbnails: into the template thumbnail folder, with the image encoder.
    ThumbnailSettings Thumbnails() const;

    // Shutdown, once the windows are gone: the template and the two text helpers go; everything
    // that reads them tolerates their absence from then on.
    void ReleaseTemplateObjects();

    std::int32_t language = 0;
    IMainFrame* main_frame = nullptr;
    std::int32_t mode = ModeNone;
    std::int32_t template_open = 0;
    // The template being edited. The same document for the whole run: Open swaps a file's
    // template into it.
    std::unique_ptr<TemplateDocument> document;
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
    std::int32_t layer_alpha = 50;
    // 16 px regular, black, opaque: the layer labels on the canvas and in thumbnails.
    std::unique_ptr<CGdipTextHelper2> object_text_helper;
    // The same settings, for the template gallery.
    std::unique_ptr<CGdipTextHelper2> gallery_text_helper;
    // The image writer's format for thumbnails: PNG, else BMP, empty when neither is there.
    QByteArray image_encoder;

private:
    std::unique_ptr<PromptGate> m_promptGate;
};

// The one editor context, made on the first call.
CEditorContext& GetEditorContext();

// Destroys the editor context now instead of at process exit; the next GetEditorContext makes a
// fresh one. Start-up code and tests that need the editor's initial state use it.
void DestroyEditorContext();
