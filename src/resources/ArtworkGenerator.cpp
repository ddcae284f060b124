// panelora-artwork <output folder>: draws the program's pictures into <output folder>/png and
// writes the resource list that embeds them.
// panelora-artwork --icons <output folder>: draws the desktop icons as a hicolor theme folder.
#include "PictureFiles.h"

#include <QString>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    const bool icons = argc == 3 && std::strcmp(argv[1], "--icons") == 0;
    if (argc != 2 && !icons)
    {
        std::fputs("usage: panelora-artwork [--icons] <output folder>\n", stderr);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[argc - 1]);
    const QString error = icons ? WriteIconFiles(folder) : WritePictureFiles(folder);
    if (!error.isEmpty())
    {
        std::fprintf(stderr, "panelora-artwork: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
