// panelora-editor: the screen-layout template editor.
#include "CPaneloraEditorApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    CPaneloraEditorApp editor;
    // Qt's own options are gone from argv by now.
    if (!editor.InitInstance(CPaneloraEditorApp::ArgumentsOf(argc, argv)))
        return editor.EarlyExitCode();
    return editor.ExitInstance(QApplication::exec());
}
