#pragma once

#include "EditorWindows.h"

#include <QDeadlineTimer>
#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>

class CEditorContext;
class CPaneFrame;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

// The command ids of the main window's menus and accelerators.
enum MainCommandId : int
{
    CommandNew = 57600,
    CommandOpen = 57601,
    CommandSave = 32783,
    CommandSaveAs = 32784,
    CommandOpenFromLibrary = 32791,
    CommandScreenSize = 32810,
    CommandExportImage = 32811,
    CommandExit = 57665,
    CommandAbout = 57664,
    CommandTemplateDesign = 32774,
    CommandSlideCreation = 32775,
    CommandContentsEdit = 32776,
    CommandUndo = 57643,
    CommandRedo = 57644,
    CommandCut = 57635,
    CommandCopy = 57634,
    CommandPaste = 57637,
    CommandTemplateWindow = 32777,
    CommandLayerWindow = 32779,
    CommandResourceWindow = 32778,
    CommandEnglish = 32787,
    CommandKorean = 32788,
    CommandChinese = 32789,
    CommandJapanese = 32790,
    CommandNextPane = 57680,
    CommandPreviousPane = 57681,
    CommandSelectAll = 57642,
};

// How the main window makes the view of a window it shows: the view, made inside `parent`, and
// what it does once its frame holds it (sizes itself and places its frame).
struct ViewMaker
{
    std::function<QWidget*(CEditorContext& context, QWidget* parent)> make;
    std::function<void(QWidget& view)> initialUpdate;
};

struct EditorViewMakers
{
    ViewMaker start;
    ViewMaker canvas;
    ViewMaker layers;
    ViewMaker resources;
};

// The editor's main window: a multiple-document area holding the start screen and the three
// panes, the full menu (while a pane is active or no window is) and the short menu (while the
// start screen is), the accelerators, the enable and check rules, the About box. Closing it asks to
// save first and stays open when the answer stops it.
class CMainFrame final : public QMainWindow, public IMainFrame
{
    Q_OBJECT

public:
    CMainFrame(CEditorContext& context, EditorViewMakers makers);
    ~CMainFrame() override;

    void RefreshMenuTexts() override;
    void TemplateStateChanged() override;
    QSize ClientSize() const override;

    // The start screen, filling the client area; it closes when Template Design is chosen.
    void ShowStartScreen();
    // Brings the window up from behind or from the task bar (another start of the editor asks).
    void RaiseWindow();
    // Shows the UI text `stringId` on the status line, in the current language also after a
    // switch, for `timeoutMs` (0: until another note replaces it).
    void ShowStatusNote(int stringId, int timeoutMs = 0);

    // The action of a command id (none for an unknown id), for the menus, the accelerators and
    // tests.
    QAction* Action(int id) const;
    // Applies the enable and check rules and the captions of the current language to every
    // command; done before any menu shows and whenever the template or the mode changes.
    void UpdateCommands();
    // True while the short menu (File with Exit, Help) is shown.
    bool ShowsShortMenu() const { return m_shortMenuShown; }
    QMdiArea& MdiArea() const { return *m_mdiArea; }
    QMdiSubWindow* StartFrame() const { return m_startFrame; }
    // The Arrange menu, which the canvas also offers in its right-button menu.
    QMenu& ArrangeMenu() const { return *m_arrangeMenu; }

signals:
    // The window is going: the user's answers allowed it.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* AddCommand(int id, const std::function<void()>& run,
                        const QList<QKeySequence>& shortcuts = {});
    void BuildMenus();
    void ShowMenuFor(QMdiSubWindow* active);
    void RegisterPaneFactories();
    void ShowAbout();
    // The Recent Templates submenu, made afresh from the stored list.
    void FillRecentMenu();

public:
    QMenu& RecentMenu() const { return *m_recentMenu; }

private:
    QString CaptionOfTemplate() const;
    // Whether the caption carries the mark of unsaved changes.
    bool ShowsModified() const;

    CEditorContext& m_context;
    EditorViewMakers m_makers;
    QMdiArea* m_mdiArea = nullptr;
    QMdiSubWindow* m_startFrame = nullptr;
    std::map<int, QAction*> m_actions;
    // The menus of the full and the short menu bar; the bar shows one set at a time.
    QMenu* m_fileMenu = nullptr;
    QMenu* m_recentMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_arrangeMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_languageMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_shortFileMenu = nullptr;
    QMenu* m_shortHelpMenu = nullptr;
    bool m_shortMenuShown = false;
    // The UI text on the status line (0: none) and until when it stays.
    int m_statusNote = 0;
    QDeadlineTimer m_statusNoteUntil;
    // Set while the frame is being destroyed: its windows go and must not be reacted to.
    bool m_destroying = false;
    std::unique_ptr<IPaneFactory> m_templatePanes;
    std::unique_ptr<IPaneFactory> m_layerPanes;
    std::unique_ptr<IPaneFactory> m_resourcePanes;
};
