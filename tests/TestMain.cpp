// The main of the core's test programs: a QGuiApplication on the offscreen platform and a home of
// its own, so that no test ever reads or writes the real user's settings or documents.
#include "TestSupport.h"

#include <QGuiApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    if (!PrepareTestEnvironment(home))
        return 1;
    QGuiApplication application(argc, argv);
    return RunTestsOfProgram(argc, argv);
}
