#pragma once

#include "editor/EditorWindows.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>

class CObjectLayerList;
class QTemporaryDir;
class TemplateDocument;
struct CanvasScale;

// Points the offscreen platform, HOME, the XDG folders and the settings at `home`; false when the
// folder could not be made. Called before the application is made.
bool PrepareTestEnvironment(const QTemporaryDir& home);

// Runs every test of the program, then frees the editor context before the application goes.
int RunTestsOfProgram(int argc, char** argv);

// Puts the editor back in its initial state: no stored settings, English texts, a fresh editor
// context on a screen of the given size.
void ResetEditor(QSize screen = QSize(1920, 1080));

// Removes every stored setting of the current user and of the machine-wide store.
void ClearSettings();

// The folder the test program uses as its home; each program has its own.
QString TestHome();

// A file's whole content (empty when it cannot be read), and a file written anew with `bytes`;
// the writer returns the path.
QByteArray ReadTestFile(const QString& path);
QString WriteTestFile(const QString& path, const QByteArray& bytes);

// Runs `action` while no file may grow beyond `bytes`, as on a disk that fills up: writes past the
// limit fail instead of ending the process. Returns what `action` returned.
bool WithFileSizeLimit(std::uint64_t bytes, const std::function<bool()>& action);

// A folder whose entries cannot be added, removed or renamed while this lives (as a read-only
// folder is for a user; root is held back by the immutable flag). Works() is false where the file
// system offers neither; tests then have nothing to show.
class UnchangeableFolder
{
public:
    explicit UnchangeableFolder(QString path);
    ~UnchangeableFolder();
    UnchangeableFolder(const UnchangeableFolder&) = delete;
    UnchangeableFolder& operator=(const UnchangeableFolder&) = delete;
    bool Works() const { return m_works; }

private:
    QString m_path;
    bool m_immutable = false;
    bool m_works = false;
};

// The template document of the editor context, its layers and the conversion they keep.
TemplateDocument& Doc();
CObjectLayerList& DocLayers();
CanvasScale DocScale();

// The writer's bytes of the current template.
QByteArray TemplateBytes();

// The whole template as the file and the user see it: the writer's bytes and, layer by layer in
// list order, what the file does not hold (item_id, z-order, visible, locked, the display
// rectangles, the Video ratio) and the selection.
QByteArray TemplateFingerprint();

// Most tests start from the initial editor: a 1920 x 1080 template on a 1280 x 720 canvas.
class EditorTest : public ::testing::Test
{
protected:
    void SetUp() override { ResetEditor(); }
};

class MockView : public IEditorView
{
public:
    MOCK_METHOD(void, InvalidateView, (), (override));
};

class MockPaneFrame : public IPaneFrame
{
public:
    MOCK_METHOD(void, SetPaneCaption, (const QString& caption), (override));
};

class MockMainFrame : public IMainFrame
{
public:
    MOCK_METHOD(void, RefreshMenuTexts, (), (override));
};

// A pane frame that remembers what its view asked of it. The caption starts as "unset", so that a
// view setting it empty shows.
class RecordingPaneFrame final : public IPaneFrame
{
public:
    void SetPaneCaption(const QString& text) override { caption = text; }
    void ShowPane(bool show) override { shown = show; }
    void PlacePane(QPoint at) override { position = at; }

    QString caption = QStringLiteral("unset");
    bool shown = false;
    QPoint position{-1, -1};
};

// A main window whose client area has a fixed size.
class SizedMainFrame final : public IMainFrame
{
public:
    explicit SizedMainFrame(QSize size) : m_size(size) {}
    void RefreshMenuTexts() override {}
    QSize ClientSize() const override { return m_size; }

private:
    QSize m_size;
};
