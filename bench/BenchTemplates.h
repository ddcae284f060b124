#pragma once

#include <QByteArray>

// The main of the benchmark programs: the GUI library on the offscreen platform, a throwaway home
// and a 1920 x 1080 template on a 1280 x 720 canvas, then Google Benchmark.
int RunBenchmarks(int argc, char** argv);

class CObjectLayerList;
class QTemporaryDir;
class TemplateDocument;
struct CanvasScale;

// The editor context's template document, its layers and the conversion they keep.
TemplateDocument& Doc();
CObjectLayerList& DocLayers();
CanvasScale DocScale();

// The pieces of RunBenchmarks, for mains that make another kind of application (the windows need
// a QApplication): the environment, made before the application, then the run inside it.
void PrepareBenchmarkEnvironment(const QTemporaryDir& home);
int RunBenchmarksInApplication(int argc, char** argv);

// Fills the current template with `layers` layers of every kind (Image+Text layers with their two
// objects, the flags of new Wallpaper and Video layers) spread over the screen.
void FillTemplate(int layers);

// The .tmplt bytes of a template of that many layers.
QByteArray TemplateBytes(int layers);
