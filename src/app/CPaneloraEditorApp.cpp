#include "CPaneloraEditorApp.h"

#include "SingleInstance.h"
#include "dialogs/CPopupPrompts.h"
#include "editor/AccessibleFactory.h"
#include "editor/CAutosave.h"
#include "editor/CEditorContext.h"
#include "editor/CMainFrame.h"
#include "editor/DataFolders.h"
#include "editor/Prompts.h"
#include "editor/Settings.h"
#include "editor/StandardViewMakers.h"
#include "editor/TemplateCommands.h"
#include "render/CGdipTextHelper2.h"
#include "resources/ApplicationIconArtwork.h"
#include "resources/PictureResources.h"
#include "strings/CStringRSCHelper.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace
{
const QByteArray kOpenRequest = QByteArrayLiteral("open ");
constexpr int kRetryWhilePopupMs = 250;
} // namespace

CPaneloraEditorApp::CPaneloraEditorApp() = default;

CPaneloraEditorApp::~CPaneloraEditorApp() = default;

QByteArray CPaneloraEditorApp::RequestFor(const QString& file)
{
    if (file.isEmpty())
        return QByteArrayLiteral("raise");
    return kOpenRequest + QUrl::toPercentEncoding(file);
}

QString CPaneloraEditorApp::FileArgument(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i)
    {
        const QString& argument = arguments[i];
        if (argument.isEmpty() || argument.startsWith(u'-'))
            continue;
        // A desktop may hand over a file URL.
        const QUrl url(argument);
        const QString path = url.isLocalFile() ? url.toLocalFile() : argument;
        return QFileInfo(path).absoluteFilePath();
    }
    return QString();
}

bool CPaneloraEditorApp::InitInstance(const QStringList& arguments,
                                      std::unique_ptr<Prompts> prompts)
{
    const QString file = FileArgument(arguments);
    m_instance = std::make_unique<SingleInstance>();
    switch (m_instance->Start(RequestFor(file)))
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
    InstallAccessibleFactory();
    CStringRSCHelper::Instance().SetLanguage(ReadLanguageSetting());
    PrepareDataFolders();
    CEditorContext& context = GetEditorContext();
    m_prompts = prompts ? std::move(prompts) : std::make_unique<CPopupPrompts>(context);
    context.SetPrompts(m_prompts.get());
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(artwork::PaintApplicationIcon())));

    m_mainFrame = std::make_unique<CMainFrame>(context, StandardViewMakers());
    m_autosave = std::make_unique<CAutosave>(context);
    QUndoStack* stack = context.undo_stack.get();
    QObject::connect(stack, &QUndoStack::indexChanged, m_autosave.get(),
                     &CAutosave::TemplateChanged);
    QObject::connect(stack, &QUndoStack::cleanChanged, m_autosave.get(),
                     &CAutosave::TemplateChanged);
    QObject::connect(m_mainFrame.get(), &CMainFrame::closing, m_autosave.get(),
                     [this]
                     {
                         // A deliberate exit: the copy is not needed, and the next start may
                         // become the editor at once.
                         m_autosave->Discard();
                         m_instance->Release();
                     });
    // The whole screen even where no window manager maximizes windows.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_mainFrame->setGeometry(screen->availableGeometry());
    m_mainFrame->ShowStartScreen();
    m_mainFrame->showMaximized();

    OfferRecovery();
    if (!file.isEmpty())
        OpenFromOutside(file);
    m_instance->SetHandler([this](const QByteArray& request) { HandleRequest(request); });
    return true;
}

void CPaneloraEditorApp::EnterTemplateDesign()
{
    if (QMdiSubWindow* start = m_mainFrame->StartFrame())
        start->close();
    GetEditorContext().mode = ModeTemplateDesign;
    m_mainFrame->UpdateCommands();
}

void CPaneloraEditorApp::OfferRecovery()
{
    CEditorContext& context = GetEditorContext();
    bool damaged = false;
    const std::optional<CAutosave::Recovery> recovery = m_autosave->Find(&damaged);
    if (damaged)
    {
        context.GetPrompts().Notice(GetString(110));
        m_autosave->SetAside();
        return;
    }
    if (!recovery)
        return;
    if (!context.GetPrompts().OfferRecovery(GetString(107)))
    {
        m_autosave->SetAside();
        return;
    }
    EnterTemplateDesign();
    if (!m_autosave->Restore(*recovery))
    {
        context.GetPrompts().Notice(GetString(110));
        m_autosave->SetAside();
        return;
    }
    // From now on the copy is this run's.
    m_autosave->WriteNow();
}

void CPaneloraEditorApp::OpenFromOutside(const QString& path)
{
    if (!m_mainFrame)
        return;
    m_mainFrame->RaiseWindow();
    // A popup waits for its answer first; the file is opened after it.
    if (QApplication::activeModalWidget() != nullptr)
    {
        QTimer::singleShot(kRetryWhilePopupMs, m_mainFrame.get(),
                           [this, path] { OpenFromOutside(path); });
        return;
    }
    EnterTemplateDesign();
    CEditorContext& context = GetEditorContext();
    if (!AskToSave(context))
        return;
    OpenTemplateAt(context, path);
}

void CPaneloraEditorApp::HandleRequest(const QByteArray& request)
{
    if (!m_mainFrame)
        return;
    if (request.startsWith(kOpenRequest))
        OpenFromOutside(QUrl::fromPercentEncoding(request.mid(kOpenRequest.size())));
    else if (request == "raise")
        m_mainFrame->RaiseWindow();
}

int CPaneloraEditorApp::ExitInstance(int result)
{
    if (m_instance)
        m_instance->Release();
    m_mainFrame.reset();
    m_autosave.reset();
    CEditorContext& context = GetEditorContext();
    context.SetPrompts(nullptr);
    m_prompts.reset();
    context.ReleaseTemplateObjects();
    return result;
}
