// panelora-editor: the screen-layout template editor.
#include "CPaneloraEditorApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    CPaneloraEditorApp editor;
    if (!editor.InitInstance(QApplication::arguments()))
        return editor.EarlyExitCode();
    return editor.ExitInstance(QApplication::exec());
}
