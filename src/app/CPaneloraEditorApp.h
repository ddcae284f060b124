#pragma once

#include "editor/Prompts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class CAutosave;
class CMainFrame;
class SingleInstance;

// The editor as a program: start-up (one editor per user, folders, language, fonts, the main
// window maximized on the start screen, the offer of unsaved work a crashed run left, the template
// named on the command line) and shutdown (the windows first, then the template, then the
// application).
class CPaneloraEditorApp
{
public:
    CPaneloraEditorApp();
    ~CPaneloraEditorApp();
    CPaneloraEditorApp(const CPaneloraEditorApp&) = delete;
    CPaneloraEditorApp& operator=(const CPaneloraEditorApp&) = delete;

    // Starts the editor; false when this start ends here (it handed its request to the running
    // editor, or that editor did not answer). `arguments` are the command line: a template file
    // among them is opened; nothing in them makes start-up fail. Without `prompts` the editor asks
    // through its own popups.
    bool InitInstance(const QStringList& arguments, std::unique_ptr<Prompts> prompts = nullptr);
    // Shuts down after the event loop returned `result`; returns the process exit code.
    int ExitInstance(int result);
    // The exit code of a start that ended in InitInstance.
    int EarlyExitCode() const { return m_earlyExitCode; }

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    CAutosave* Autosave() const { return m_autosave.get(); }

    // The request a start sends to the running editor: "raise", or "open" with the file.
    static QByteArray RequestFor(const QString& file);
    // The template file named on a command line (made absolute), or "": a path, or a file URL
    // of this host (file:///path or file://localhost/path).
    static QString FileArgument(const QStringList& arguments);
    // The command line as the program received it, each argument's bytes kept (see FilePath.h):
    // a file name that is not UTF-8 can still be opened.
    static QStringList ArgumentsOf(int argc, const char* const* argv);

private:
    void HandleRequest(const QByteArray& request);
    // Leaves the start screen for Template Design, as its button does.
    void EnterTemplateDesign();
    // Offers what a run that ended abnormally left unsaved.
    void OfferRecovery();
    // Opens a file named from outside (command line, another start) after the save question;
    // waits while a popup is open.
    void OpenFromOutside(const QString& path);

    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<Prompts> m_prompts;
    std::unique_ptr<CMainFrame> m_mainFrame;
    std::unique_ptr<CAutosave> m_autosave;
    int m_earlyExitCode = 0;
};
