#pragma once

#include <QByteArray>
#include <QStringList>

#include <memory>

class CMainFrame;
class Prompts;
class SingleInstance;

// The editor as a program: start-up (one editor per user, folders, language, fonts, the main
// window maximized on the start screen) and shutdown (the windows first, then the template, then
// the application).
class CPaneloraEditorApp
{
public:
    CPaneloraEditorApp();
    ~CPaneloraEditorApp();
    CPaneloraEditorApp(const CPaneloraEditorApp&) = delete;
    CPaneloraEditorApp& operator=(const CPaneloraEditorApp&) = delete;

    // Starts the editor; false when this start ends here (it handed over to the running editor,
    // or that editor did not answer). Arguments never make start-up fail.
    bool InitInstance(const QStringList& arguments);
    // Shuts down after the event loop returned `result`; returns the process exit code.
    int ExitInstance(int result);
    // The exit code of a start that ended in InitInstance.
    int EarlyExitCode() const { return m_earlyExitCode; }

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }

private:
    void HandleRequest(const QByteArray& request);

    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<Prompts> m_prompts;
    std::unique_ptr<CMainFrame> m_mainFrame;
    int m_earlyExitCode = 0;
};
