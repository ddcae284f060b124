// The main of the program tests: a QApplication on the offscreen platform in a home of its own,
// or, when the environment names a scenario, that scenario in the environment it was given.
#include "AppScenarios.h"
#include "TestSupport.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("PANELORA_SCENARIO"))
    {
        QApplication application(argc, argv);
        return RunScenarioIfNamed();
    }
    const QTemporaryDir home;
    if (!PrepareTestEnvironment(home))
        return 1;
    QApplication application(argc, argv);
    return RunTestsOfProgram(argc, argv);
}
