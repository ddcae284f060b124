// The main of the window benchmarks: as the other benchmark programs, with a QApplication.
#include "BenchTemplates.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    PrepareBenchEnvironment(home.path());
    QApplication application(argc, argv);
    return RunBenchmarksInApplication(argc, argv);
}
