// The main of the window tests: a QApplication on the offscreen platform and a home of its own.
#include "TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    if (!PrepareTestEnvironment(home))
        return 1;
    QApplication application(argc, argv);
    return RunTestsOfProgram(argc, argv);
}
