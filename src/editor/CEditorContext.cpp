/*
 * Owns the editor's single context. GetEditorContext makes it on first use and registers its
 * destruction for application teardown, and CreationMark publishes the pointer while construction
 * is still running. The constructor reads the stored settings and makes the template document,
 * wiring it to cancel view gestures and to notify the main frame. It then prepares the prompt
 * gate, the two text helpers and the thumbnail image format. The other methods pass language
 * changes and repaint or cancel requests on to whichever views are registered, skipping the null
 * ones.
 */
#include "CEditorContext.h"

#include "DataFolders.h"
#include "EditorWindows.h"
#include "PromptGate.h"
#include "ScreenSize.h"
#include "Settings.h"
#include "document/TemplateDocument.h"
#include "render/CGdipTextHelper2.h"
#include "strings/CStringRSCHelper.h"

#include <QCoreApplication>

namespace
{
// Set from the start of construction until the context's last member is destroyed; g_owner holds
// the ownership.
CEditorContext* g_context = nullptr;
std::unique_ptr<CEditorContext> g_owner;

} // namespace

CEditorContext::CreationMark::CreationMark(CEditorContext* context)
{
    g_context = context;
}

CEditorContext::CreationMark::~CreationMark()
{
    // This runs both when construction throws and when the context is destroyed, so
    // GetEditorContext does not return a pointer to a dead context.
    g_context = nullptr;
}

CEditorContext::CEditorContext() : m_creationMark(this)
{
    language = ReadLanguageSetting();
    CStringRSCHelper::Instance().SetLanguage(language);
    document = std::make_unique<TemplateDocument>(PrimaryScreenSize());
    // Gestures end before the layers they hold change.
    QObject::connect(document.get(), &TemplateDocument::structureAboutToChange, document.get(),
                     [this] { CancelGestures(); });
    QObject::connect(document.get(), &TemplateDocument::modifiedChanged, document.get(),
                     [this]
                     {
                         if (main_frame != nullptr)
                             main_frame->TemplateStateChanged();
                     });
    m_promptGate = std::make_unique<PromptGate>(*this);
    layer_alpha = ReadLayerAlpha();
    for (std::unique_ptr<CGdipTextHelper2>* helper : {&object_text_helper, &gallery_text_helper})
    {
        *helper = std::make_unique<CGdipTextHelper2>();
        (*helper)->SetFont(16.0f, 0);
        (*helper)->text_colour = 0;
        (*helper)->text_alpha = 255;
    }
    image_encoder = FindImageWriterFormat("image/png");
    if (image_encoder.isEmpty())
        image_encoder = FindImageWriterFormat("image/bmp");
}

CEditorContext::~CEditorContext()
{
    // The template goes first: nobody must hear of it from a context that is going.
    if (document)
        document->disconnect();
    document.reset();
}

CEditorContext& GetEditorContext()
{
    if (g_context == nullptr)
    {
        // The new context's CreationMark has already set g_context, which the return below reads.
        g_owner.reset(new CEditorContext());
        // The context's fonts must go before the application that made them, however the
        // process ends.
        static const bool registered = []
        {
            // The static initializer registers the post routine once per process, even when the
            // context is destroyed and made again later.
            qAddPostRoutine(&DestroyEditorContext);
            return true;
        }();
        Q_UNUSED(registered);
    }
    return *g_context;
}

void DestroyEditorContext()
{
    g_owner.reset();
}

void CEditorContext::SetLanguage(std::int32_t code)
{
    language = code;
    WriteLanguageSetting(code);
    CStringRSCHelper::Instance().SetLanguage(code);
    // The document is told first, so the layers carry names in the new language before the views
    // below are invalidated.
    if (document)
        document->LayersRenamed();
    if (main_frame != nullptr)
        main_frame->RefreshMenuTexts();
    // The caption is set only while both the resource view and its frame exist.
    if (resource_view != nullptr && resource_frame != nullptr)
        resource_frame->SetPaneCaption(GetString(29));
    InvalidateCanvasView();
    InvalidateLayerView();
    InvalidateResourceView();
}

void CEditorContext::InvalidateCanvasView() const
{
    if (template_view != nullptr)
        template_view->InvalidateView();
}

void CEditorContext::InvalidateLayerView() const
{
    if (layer_view != nullptr)
        layer_view->InvalidateView();
}

void CEditorContext::InvalidateResourceView() const
{
    if (resource_view != nullptr)
        resource_view->InvalidateView();
}

void CEditorContext::RepaintLayerViews() const
{
    InvalidateCanvasView();
    InvalidateLayerView();
}

void CEditorContext::CancelGestures() const
{
    // Any pane that is not open is skipped.
    for (IEditorView* view : {template_view, layer_view, resource_view})
    {
        if (view != nullptr)
            view->CancelGesture();
    }
}

Prompts& CEditorContext::GetPrompts()
{
    return *m_promptGate;
}

void CEditorContext::SetPrompts(Prompts* prompts)
{
    m_promptGate->Install(prompts);
}

Prompts* CEditorContext::InstalledPrompts() const
{
    return m_promptGate->Installed();
}

LayerPaint CEditorContext::Paint() const
{
    return LayerPaint{layer_alpha, object_text_helper.get()};
}

ThumbnailSettings CEditorContext::Thumbnails() const
{
    return ThumbnailSettings{GetTemplateThumbnailFolder(), image_encoder, object_text_helper.get()};
}

void CEditorContext::ReleaseTemplateObjects()
{
    // Disconnecting first stops the lambdas connected in the constructor, which capture this
    // context, from running while the document is destroyed.
    if (document)
        document->disconnect();
    document.reset();
    object_text_helper.reset();
    gallery_text_helper.reset();
}
