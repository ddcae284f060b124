// panelora-tool: Panelora templates from the command line.
#include "PaneloraTool.h"
#include "templatefile/FilePath.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    // The tool never shows a window; it needs the GUI library only to draw.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("panelora-tool"));
    QGuiApplication::setApplicationVersion(QStringLiteral(PANELORA_VERSION));

    QFile out;
    QFile err;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    // Each argument's own bytes: a file name that is not UTF-8 is read all the same.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << FilePathFromBytes(QByteArray(argv[i]));
    return RunPaneloraTool(arguments, out, err);
}
