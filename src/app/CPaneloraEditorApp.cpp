#include "CPaneloraEditorApp.h"

#include "SingleInstance.h"
#include "canvas/CPaneloraEditorView.h"
#include "canvas/CViewLayerWnd.h"
#include "canvas/CViewTemplateWnd.h"
#include "dialogs/CPopupPrompts.h"
#include "dialogs/CViewResourceWnd.h"
#include "editor/CEditorContext.h"
#include "editor/CMainFrame.h"
#include "editor/DataFolders.h"
#include "editor/Prompts.h"
#include "editor/Settings.h"
#include "render/CGdipTextHelper2.h"
#include "resources/PictureResources.h"
#include "strings/CStringRSCHelper.h"

#include <QGuiApplication>
#include <QScreen>

namespace
{
EditorViewMakers ViewMakers()
{
    EditorViewMakers makers;
    makers.start.make = [](CEditorContext& context, QWidget* parent) -> QWidget*
    {
        auto* view = new CPaneloraEditorView(context, parent);
        // Template Design closes the start screen.
        QObject::connect(view, &CPaneloraEditorView::templateDesignChosen, parent, &QWidget::close);
        return view;
    };
    makers.start.initialUpdate = [](QWidget& view)
    {
        auto& start = static_cast<CPaneloraEditorView&>(view);
        start.OnInitialUpdate(start.parentWidget() != nullptr ? start.parentWidget()->size()
                                                              : start.size());
    };
    makers.canvas.make = [](CEditorContext& context, QWidget* parent) -> QWidget*
    {
        return new CViewTemplateWnd(context, parent);
    };
    makers.canvas.initialUpdate = [](QWidget& view)
    {
        static_cast<CViewTemplateWnd&>(view).LayoutCanvasFrame();
    };
    return makers;
}
} // namespace

CPaneloraEditorApp::CPaneloraEditorApp() = default;

CPaneloraEditorApp::~CPaneloraEditorApp() = default;

bool CPaneloraEditorApp::InitInstance(const QStringList& arguments)
{
    (void)arguments;
    m_instance = std::make_unique<SingleInstance>();
    switch (m_instance->Start("raise"))
    {
    case SingleInstance::Role::HandedOver:
        m_earlyExitCode = 0;
        return false;
    case SingleInstance::Role::NoAnswer:
        m_earlyExitCode = 1;
        return false;
    default:
        break;
    }
    InitPictureResources();
    EnsureTahomaFont();
    CStringRSCHelper::Instance().SetLanguage(ReadLanguageSetting());
    PrepareDataFolders();
    CEditorContext& context = GetEditorContext();
    m_prompts = std::make_unique<CPopupPrompts>(context);
    context.SetPrompts(m_prompts.get());
    m_mainFrame = std::make_unique<CMainFrame>(context, ViewMakers());
    QObject::connect(m_mainFrame.get(), &CMainFrame::closing, m_instance.get(),
                     &SingleInstance::Release);
    // The whole screen even where no window manager maximizes windows.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_mainFrame->setGeometry(screen->availableGeometry());
    m_mainFrame->ShowStartScreen();
    m_mainFrame->showMaximized();
    m_instance->SetHandler([this](const QByteArray& request) { HandleRequest(request); });
    return true;
}

void CPaneloraEditorApp::HandleRequest(const QByteArray& request)
{
    if (m_mainFrame && request == "raise")
        m_mainFrame->RaiseWindow();
}

int CPaneloraEditorApp::ExitInstance(int result)
{
    if (m_instance)
        m_instance->Release();
    m_mainFrame.reset();
    CEditorContext& context = GetEditorContext();
    context.SetPrompts(nullptr);
    m_prompts.reset();
    context.ReleaseTemplateObjects();
    return result;
}
