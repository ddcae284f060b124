#include "CPaneloraEditorApp.h"

#include "SingleInstance.h"
#include "dialogs/CPopupPrompts.h"
#include "editor/CEditorContext.h"
#include "editor/CMainFrame.h"
#include "editor/DataFolders.h"
#include "editor/Prompts.h"
#include "editor/Settings.h"
#include "editor/StandardViewMakers.h"
#include "render/CGdipTextHelper2.h"
#include "resources/PictureResources.h"
#include "strings/CStringRSCHelper.h"

#include <QGuiApplication>
#include <QScreen>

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
    m_mainFrame = std::make_unique<CMainFrame>(context, StandardViewMakers());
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
