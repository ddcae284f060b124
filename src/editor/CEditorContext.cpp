#include "CEditorContext.h"

#include "CRandomGenerator.h"
#include "EditorWindows.h"
#include "PromptGate.h"
#include "ScreenSize.h"
#include "Settings.h"
#include "model/CObjectLayerList.h"
#include "render/CGdipTextHelper2.h"
#include "strings/CStringRSCHelper.h"

#include <QCoreApplication>
#include <QImageWriter>

#include <algorithm>
#include <ctime>
#include <limits>

namespace
{
CEditorContext* g_context = nullptr;
std::unique_ptr<CEditorContext> g_owner;

// value × numerator / denominator, rounded half up, saturated to 32 bits. A denominator that is
// not positive cannot come from a sane template or canvas; the coordinate then passes unchanged.
std::int32_t ScaleCoordinate(std::int32_t value, std::int32_t numerator, std::int32_t denominator)
{
    if (denominator <= 0)
        return value;
    return RoundHalfUp(static_cast<double>(numerator) * value / denominator);
}

std::int32_t ClampCanvasDimension(std::int64_t value)
{
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(value, 1, std::numeric_limits<std::int32_t>::max()));
}
} // namespace

CEditorContext::CreationMark::CreationMark(CEditorContext* context)
{
    g_context = context;
}

CEditorContext::CreationMark::~CreationMark()
{
    g_context = nullptr;
}

CEditorContext::CEditorContext() : m_creationMark(this)
{
    EditorRandom().Seed(static_cast<std::uint32_t>(std::time(nullptr)));
    language = ReadLanguageSetting();
    ComputeCanvasSize();
    layers = std::make_unique<CObjectLayerList>();
    undo_stack = std::make_unique<QUndoStack>();
    QObject::connect(undo_stack.get(), &QUndoStack::indexChanged, undo_stack.get(),
                     [this] { RefreshModified(); });
    QObject::connect(undo_stack.get(), &QUndoStack::cleanChanged, undo_stack.get(),
                     [this] { RefreshModified(); });
    m_promptGate = std::make_unique<PromptGate>(*this);
    layer_alpha = ReadLayerAlpha();
    for (std::unique_ptr<CGdipTextHelper2>* helper : {&object_text_helper, &gallery_text_helper})
    {
        *helper = std::make_unique<CGdipTextHelper2>();
        (*helper)->SetFont(16.0f, 0);
        (*helper)->text_colour = 0;
        (*helper)->text_alpha = 255;
    }
    if (FindEncoderClsid("image/png", &image_encoder) < 0)
        FindEncoderClsid("image/bmp", &image_encoder);
}

CEditorContext::~CEditorContext()
{
    // The commands go first: they may own layers that left the list. A stack that goes says so
    // to whoever listens; nobody must hear it from a context that is going.
    if (undo_stack)
        undo_stack->disconnect();
    undo_stack.reset();
}

CEditorContext& GetEditorContext()
{
    if (g_context == nullptr)
    {
        g_owner.reset(new CEditorContext());
        // The context's fonts must go before the application that made them, however the
        // process ends.
        static const bool registered = []
        {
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

void CEditorContext::ComputeCanvasSize()
{
    if (template_orientation == u"portrait" && template_width > template_height)
        std::swap(template_width, template_height);

    // 64-bit arithmetic, and a template dimension below 1 counts as 1: no size, however damaged,
    // divides by zero or overflows, and the canvas is never smaller than 1 x 1.
    const QSize screen = PrimaryScreenSize();
    const std::int64_t screenWidth = screen.width();
    const std::int64_t screenHeight = screen.height();
    const std::int64_t templateWidth = std::max(template_width, 1);
    const std::int64_t templateHeight = std::max(template_height, 1);

    std::int64_t height = std::max<std::int64_t>(screenHeight * 400 / 600, 1);
    std::int64_t width = templateWidth * height / templateHeight;
    const std::int64_t limit = std::max<std::int64_t>(screenWidth * 720 / 1024, 1);
    if (width > limit)
    {
        width = limit;
        height = templateHeight * width / templateWidth;
    }
    canvas_width = ClampCanvasDimension(width);
    canvas_height = ClampCanvasDimension(height);
}

void CEditorContext::ResetTemplateHeader()
{
    template_title.clear();
    template_type = 99999901;
    template_group = 1000;
    template_width = 1920;
    template_height = 1080;
    template_orientation = QStringLiteral("landscape");
    ComputeCanvasSize();
}

Rect CEditorContext::ToTemplateRect(const Rect& display) const
{
    return Rect{ScaleCoordinate(display.left, template_width, canvas_width),
                ScaleCoordinate(display.top, template_height, canvas_height),
                ScaleCoordinate(display.right, template_width, canvas_width),
                ScaleCoordinate(display.bottom, template_height, canvas_height)};
}

Rect CEditorContext::ToDisplayRect(const Rect& templ) const
{
    return Rect{ScaleCoordinate(templ.left, canvas_width, template_width),
                ScaleCoordinate(templ.top, canvas_height, template_height),
                ScaleCoordinate(templ.right, canvas_width, template_width),
                ScaleCoordinate(templ.bottom, canvas_height, template_height)};
}

void CEditorContext::SetLanguage(std::int32_t code)
{
    language = code;
    WriteLanguageSetting(code);
    CStringRSCHelper::Instance().SetLanguage(code);
    layers->RenameForLanguage();
    if (main_frame != nullptr)
        main_frame->RefreshMenuTexts();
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

void CEditorContext::Push(std::unique_ptr<QUndoCommand> command)
{
    if (!undo_stack || !command)
        return;
    undo_stack->push(command.release());
    // A command that changed nothing is dropped without moving the index; `modified` still has to
    // be put right after whatever its redo touched.
    RefreshModified();
}

void CEditorContext::Undo()
{
    if (!undo_stack || !undo_stack->canUndo())
        return;
    CancelGestures();
    undo_stack->undo();
    RefreshModified();
}

void CEditorContext::Redo()
{
    if (!undo_stack || !undo_stack->canRedo())
        return;
    CancelGestures();
    undo_stack->redo();
    RefreshModified();
}

void CEditorContext::ClearUndo()
{
    if (undo_stack)
    {
        undo_stack->clear();
        // Clearing a stack that holds no step leaves its clean state as it was, even one reset
        // by a restored copy; a template that starts afresh is unmodified whatever came before.
        undo_stack->setClean();
    }
    RefreshModified();
}

void CEditorContext::MarkSaved()
{
    if (undo_stack)
        undo_stack->setClean();
    RefreshModified();
}

void CEditorContext::ReleaseTemplateObjects()
{
    if (undo_stack)
        undo_stack->clear();
    layers.reset();
    object_text_helper.reset();
    gallery_text_helper.reset();
}

void CEditorContext::RefreshModified()
{
    modified = undo_stack && !undo_stack->isClean() ? 1 : 0;
    if (modified == m_toldModified)
        return;
    m_toldModified = modified;
    if (main_frame != nullptr)
        main_frame->TemplateStateChanged();
}

int FindEncoderClsid(const QByteArray& mimeType, QByteArray* encoder)
{
    const QList<QByteArray> types = QImageWriter::supportedMimeTypes();
    for (qsizetype i = 0; i < types.size(); ++i)
    {
        if (types[i] != mimeType)
            continue;
        const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(mimeType);
        if (formats.isEmpty())
            continue;
        if (encoder != nullptr)
            *encoder = formats.first();
        return static_cast<int>(i);
    }
    return -1;
}
