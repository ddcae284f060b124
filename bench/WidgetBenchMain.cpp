// The main of the window benchmarks: as RunBenchmarks, with a QApplication.
#include "BenchTemplates.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    PrepareBenchmarkEnvironment(home);
    QApplication application(argc, argv);
    return RunBenchmarksInApplication(argc, argv);
}
