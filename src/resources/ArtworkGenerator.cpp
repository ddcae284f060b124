// panelora-artwork <output folder>: draws the program's pictures into <output folder>/png and
// writes the resource list that embeds them.
#include "PictureFiles.h"

#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fputs("usage: panelora-artwork <output folder>\n", stderr);
        return 1;
    }
    const QString error = WritePictureFiles(QString::fromLocal8Bit(argv[1]));
    if (!error.isEmpty())
    {
        std::fprintf(stderr, "panelora-artwork: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
