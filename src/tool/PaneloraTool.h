#pragma once

#include <QIODevice>
#include <QStringList>

// Exit codes of panelora-tool.
enum ToolExitCode : int
{
    ToolSuccess = 0,
    ToolFileFailed = 1, // a file could not be read or written
    ToolUsageError = 2,
};

// Runs panelora-tool with its command line (arguments[0] is the program), writing results to `out`
// and messages to `err`; returns the exit code.
int RunPaneloraTool(const QStringList& arguments, QIODevice& out, QIODevice& err);
