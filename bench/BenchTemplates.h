#pragma once

#include <QByteArray>
#include <QString>

// The main of the benchmark programs: the GUI library on the offscreen platform, a throwaway home
// and a 1920 x 1080 template on a 1280 x 720 canvas, then Google Benchmark.
int RunBenchmarks(int argc, char** argv);

// The parts of it, for mains that make another application (the windows need a QApplication):
// the offscreen platform and the throwaway home, before the application is made...
void PrepareBenchEnvironment(const QString& home);
// ...and the template and Google Benchmark once it exists.
int RunBenchmarksInApplication(int argc, char** argv);

// Fills the current template with `layers` layers of every kind (Image+Text layers with their two
// objects, the flags of new Wallpaper and Video layers) spread over the screen.
void FillTemplate(int layers);

// The .tmplt bytes of a template of that many layers.
QByteArray TemplateBytes(int layers);
