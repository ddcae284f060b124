/*
 * Runs the editor's start-up and shutdown around the one-editor-per-user handshake. InitInstance
 * first asks SingleInstance who this start is, and only the start that becomes the editor builds
 * prompts, the main frame and the autosave, wires the undo stack to the autosave, offers recovery
 * and opens a command-line file. The request handler is installed last, so requests from later
 * starts wait in SingleInstance until the window exists. Requests travel as "raise" or "open "
 * with a percent-encoded path, built by RequestFor and decoded by HandleRequest. ExitInstance
 * tears down in a fixed order, with the template objects last.
 */
#include "CPaneloraEditorApp.h"

#include "SingleInstance.h"
#include "dialogs/CPopupPrompts.h"
#include "document/TemplateDocument.h"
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
#include "templatefile/FilePath.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace
{
// The trailing blank separates the word from the encoded path, and HandleRequest cuts exactly this
// many bytes off the front.
const QByteArray kOpenRequest = QByteArrayLiteral("open ");
// How often OpenFromOutside tries again while a modal popup is open.
constexpr int kRetryWhilePopupMs = 250;
// How long a note that something works again stays on the status line.
constexpr int kPassingNoteMs = 10000;
} // namespace

CPaneloraEditorApp::CPaneloraEditorApp() = default;

CPaneloraEditorApp::~CPaneloraEditorApp() = default;

// Percent-encoding keeps a path with a line break inside the single line that SingleInstance reads
// as one request; /tmp/a b.xml becomes "open %2Ftmp%2Fa%20b.xml".
QByteArray CPaneloraEditorApp::RequestFor(const QString& file)
{
    if (file.isEmpty())
        return QByteArrayLiteral("raise");
    // The path's own bytes, so that one that is not UTF-8 arrives as it was given.
    return kOpenRequest + FilePathToBytes(file).toPercentEncoding();
}

QString CPaneloraEditorApp::FileArgument(const QStringList& arguments)
{
    // Index 0 is the program name; the first argument that is neither empty nor an option is
    // taken, and later ones are ignored.
    for (qsizetype i = 1; i < arguments.size(); ++i)
    {
        const QString& argument = arguments[i];
        if (argument.isEmpty() || argument.startsWith(u'-'))
            continue;
        QString path = argument;
        // A desktop may hand over a file URL, also one naming this host.
        if (argument.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
        {
            const QUrl url(argument);
            // The URL path is decoded to raw bytes before FilePathFromBytes, the same route
            // HandleRequest uses; a URL naming another host is left as given.
            if (url.isValid() && (url.host().isEmpty() ||
                                  url.host().compare(u"localhost", Qt::CaseInsensitive) == 0))
                path = FilePathFromBytes(
                    QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
        }
        // Made absolute before it is sent, so a running editor with another working directory
        // opens the same file.
        return QFileInfo(path).absoluteFilePath();
    }
    return QString();
}

QStringList CPaneloraEditorApp::ArgumentsOf(int argc, const char* const* argv)
{
    QStringList arguments;
    // Each argv entry goes through FilePathFromBytes, the same conversion HandleRequest applies to
    // paths it receives.
    for (int i = 0; i < argc; ++i)
        arguments << FilePathFromBytes(QByteArray(argv[i]));
    return arguments;
}

bool CPaneloraEditorApp::InitInstance(const QStringList& arguments,
                                      std::unique_ptr<Prompts> prompts)
{
    const QString file = FileArgument(arguments);
    m_instance = std::make_unique<SingleInstance>();
    // Nothing else is built before the role is known, so a start that hands over creates no
    // windows.
    switch (m_instance->Start(RequestFor(file)))
    {
    case SingleInstance::Role::HandedOver:
        m_earlyExitCode = 0;
        return false;
    case SingleInstance::Role::NoAnswer:
        std::fputs("panelora-editor: the running editor does not answer; nothing was handed "
                   "over to it.\n",
                   stderr);
        m_earlyExitCode = 1;
        return false;
    // First and Alone both go on as the editor; an Alone start never listens, so it receives no
    // requests.
    default:
        break;
    }
    InitPictureResources();
    EnsureTahomaFont();
    InstallAccessibleFactory();
    CStringRSCHelper::Instance().SetLanguage(ReadLanguageSetting());
    PrepareDataFolders();
    CEditorContext& context = GetEditorContext();
    // m_prompts owns the prompts and the context only borrows the pointer, which ExitInstance
    // clears before freeing them.
    m_prompts = prompts ? std::move(prompts) : std::make_unique<CPopupPrompts>(context);
    context.SetPrompts(m_prompts.get());
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(artwork::PaintApplicationIcon())));

    m_mainFrame = std::make_unique<CMainFrame>(context, StandardViewMakers());
    m_autosave = std::make_unique<CAutosave>(context);
    QUndoStack* stack = context.document->undo_stack.get();
    // Both the index and the clean state feed the autosave, so undoing back to the saved state
    // reaches it as well as new edits.
    QObject::connect(stack, &QUndoStack::indexChanged, m_autosave.get(),
                     &CAutosave::TemplateChanged);
    QObject::connect(stack, &QUndoStack::cleanChanged, m_autosave.get(),
                     &CAutosave::TemplateChanged);
    // Said without interrupting the user: the status line of the main window.
    QObject::connect(m_autosave.get(), &CAutosave::copyFailed, m_mainFrame.get(),
                     [this] { m_mainFrame->ShowStatusNote(117); });
    QObject::connect(m_autosave.get(), &CAutosave::copyWorksAgain, m_mainFrame.get(),
                     [this] { m_mainFrame->ShowStatusNote(118, kPassingNoteMs); });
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
    // The start screen comes first; OfferRecovery and OpenFromOutside leave it through
    // EnterTemplateDesign.
    m_mainFrame->ShowStartScreen();
    m_mainFrame->showMaximized();

    // Recovery runs before the command-line file, so an accepted copy is already the template when
    // AskToSave asks about it.
    OfferRecovery();
    if (!file.isEmpty())
        OpenFromOutside(file);
    // Requests that arrived during start-up run now, after the window and the recovery offer are
    // in place.
    m_instance->SetHandler([this](const QByteArray& request) { HandleRequest(request); });
    return true;
}

void CPaneloraEditorApp::EnterTemplateDesign()
{
    // Start frame closed, then the mode switched, then the commands refreshed so that they match
    // the new mode.
    if (QMdiSubWindow* start = m_mainFrame->StartFrame())
        start->close();
    GetEditorContext().mode = ModeTemplateDesign;
    m_mainFrame->UpdateCommands();
}

void CPaneloraEditorApp::OfferRecovery()
{
    CEditorContext& context = GetEditorContext();
    const CAutosave::Finding found = m_autosave->Find();
    // A blocked record is only reported; the rest of the finding still decides what follows.
    if (!found.blockedRecord.isEmpty())
        context.GetPrompts().Notice(FormatString(120, FilePathForDisplay(found.blockedRecord)));
    // A damaged copy is set aside without any offer.
    if (found.damaged)
    {
        context.GetPrompts().Notice(GetString(110));
        m_autosave->SetAside();
        return;
    }
    if (!found.recovery)
        return;
    const CAutosave::Recovery& recovery = *found.recovery;
    // A stale copy names its save time as yyyy-MM-dd HH:mm:ss in local time; a fresh one uses the
    // plain offer text.
    const QString offer = recovery.stale
                              ? FormatString(119, recovery.savedAt.toLocalTime().toString(
                                                      QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                              : GetString(107);
    // Declining sets the copy aside and leaves the editor on the start screen.
    if (!context.GetPrompts().OfferRecovery(offer))
    {
        m_autosave->SetAside();
        return;
    }
    // The mode switches before Restore, so the restored template opens in Template Design.
    EnterTemplateDesign();
    if (!m_autosave->Restore(recovery))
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
    // Raised at once, and again on each retry while a popup is open.
    m_mainFrame->RaiseWindow();
    // A popup waits for its answer first; the file is opened after it.
    if (QApplication::activeModalWidget() != nullptr)
    {
        // The retry is tied to the main frame, so Qt drops it if the frame is destroyed first.
        QTimer::singleShot(kRetryWhilePopupMs, m_mainFrame.get(),
                           [this, path] { OpenFromOutside(path); });
        return;
    }
    EnterTemplateDesign();
    CEditorContext& context = GetEditorContext();
    // When the save question is not answered so as to go on, the current template stays and the
    // request is dropped.
    if (!AskToSave(context))
        return;
    OpenTemplateAt(context, path);
}

void CPaneloraEditorApp::HandleRequest(const QByteArray& request)
{
    if (!m_mainFrame)
        return;
    // Anything else is ignored; empty and "ping" requests are filtered out in SingleInstance
    // before they get here.
    if (request.startsWith(kOpenRequest))
        OpenFromOutside(
            FilePathFromBytes(QByteArray::fromPercentEncoding(request.mid(kOpenRequest.size()))));
    else if (request == "raise")
        m_mainFrame->RaiseWindow();
}

int CPaneloraEditorApp::ExitInstance(int result)
{
    // Released first, so a new start can become the editor while this one is still tearing down.
    if (m_instance)
        m_instance->Release();
    m_mainFrame.reset();
    m_autosave.reset();
    // Prompts are unhooked from the context before they are freed, and the template objects go
    // last.
    CEditorContext& context = GetEditorContext();
    context.SetPrompts(nullptr);
    m_prompts.reset();
    context.ReleaseTemplateObjects();
    return result;
}
