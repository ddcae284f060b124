// The main of the window tests: a QApplication on the offscreen platform and a home of its own.
#include "TestSupport.h"

#include "editor/AccessibleFactory.h"

#include <QApplication>
#include <QTemporaryDir>

namespace
{
QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform can neither shape windows nor pass size hints on, and says so for every
// window that asks; those two notes are dropped, everything else is passed on. The shape under
// test is the one QWidget::mask() holds.
void DropOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support setting window masks")) ||
        message.startsWith(QLatin1String("This plugin does not support propagateSizeHints")))
        return;
    if (g_previousHandler != nullptr)
        g_previousHandler(type, context, message);
}
} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    if (!PrepareTestEnvironment(home))
        return 1;
    QApplication application(argc, argv);
    g_previousHandler = qInstallMessageHandler(&DropOffscreenNotes);
    // The windows show to assistive tools as the program shows them.
    InstallAccessibleFactory();
    return RunTestsOfProgram(argc, argv);
}
