/*
 * Builds the editor's main window: a QMdiArea client area, one QAction per command id kept in a
 * map, and menus assembled from those actions. Each triggered action runs its command and then
 * calls UpdateCommands, which re-applies enable, check and caption rules; the same refresh runs
 * before any menu opens and when the document's undo stack or selection changes. The menu bar
 * swaps between a full set and a short set, depending on whether the start-screen sub-window is
 * the active one, and RefreshMenuTexts re-captions whichever set is shown. Pane frames are made on
 * demand by per-pane factories, which the constructor publishes in the shared context and the
 * destructor withdraws.
 */
#include "CMainFrame.h"

#include "CAboutDlg.h"
#include "CChildFrame.h"
#include "CEditorContext.h"
#include "CPaneFrame.h"
#include "PaneOperations.h"
#include "ScreenCommands.h"
#include "Settings.h"
#include "TemplateCommands.h"
#include "canvas/ArrangeOperations.h"
#include "canvas/LayerClipboard.h"
#include "dialogs/AccessibleEvents.h"
#include "document/TemplateDocument.h"
#include "model/CObjectLayerList.h"
#include "resources/ApplicationIconArtwork.h"
#include "strings/CStringRSCHelper.h"
#include "templatefile/FilePath.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

namespace
{
// Used alone as the caption while no template is open, and as the suffix of the caption while one
// is.
const QString kApplicationTitle = QStringLiteral("PaneloraEditor");

// Makes a pane's frame with its view inside the main window's client area, when the pane is first
// shown or shown again after its frame was closed.
template <typename Frame> class PaneFactory final : public IPaneFactory
{
public:
    // `entry` is the context's frame slot for this pane; it is handed on to each new frame, which
    // writes itself into it.
    PaneFactory(CMainFrame& mainFrame, CEditorContext& context, IPaneFrame*& entry, ViewMaker maker)
        : m_mainFrame(mainFrame), m_context(context), m_entry(entry), m_maker(std::move(maker))
    {
    }

    // Returns null when the pane has no maker. The frame stays in a unique_ptr until addSubWindow
    // takes it, so an exception from the maker deletes it. The view's initial update runs only
    // after the frame is in the client area and shown.
    IPaneFrame* CreatePaneFrame() override
    {
        if (!m_maker.make)
            return nullptr;
        // Constructing the frame stores it in the context slot and refreshes the main window's
        // menus, so the View menu's check for this pane follows.
        auto frame = std::make_unique<Frame>(m_entry, &m_mainFrame);
        QWidget* view = m_maker.make(m_context, frame.get());
        frame->setWidget(view);
        m_mainFrame.MdiArea().addSubWindow(frame.get());
        Frame* const shown = frame.release(); // the client area owns it from now on
        shown->show();
        if (m_maker.initialUpdate && view != nullptr)
            m_maker.initialUpdate(*view);
        return shown;
    }

private:
    CMainFrame& m_mainFrame;
    CEditorContext& m_context;
    // A reference into the context, not a copy, so every frame made later writes the same slot.
    IPaneFrame*& m_entry;
    ViewMaker m_maker;
};
} // namespace

CMainFrame::CMainFrame(CEditorContext& context, EditorViewMakers makers)
    : m_context(context), m_makers(std::move(makers))
{
    setWindowTitle(kApplicationTitle);
    setWindowIcon(QIcon(QPixmap::fromImage(artwork::PaintApplicationIcon())));
    m_mdiArea = new QMdiArea(this);
    setCentralWidget(m_mdiArea);
    // Lets eventFilter see viewport resizes and keep the start screen filling the client area.
    m_mdiArea->viewport()->installEventFilter(this);
    m_context.main_frame = this;
    BuildMenus();
    RegisterPaneFactories();
    // Switches between the short and the full menu bar whenever a different sub-window becomes
    // active.
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &CMainFrame::ShowMenuFor);
    // An empty message means the status line was cleared or timed out. Forgetting the note keeps
    // RefreshMenuTexts from bringing back a message that has already gone.
    connect(statusBar(), &QStatusBar::messageChanged, this,
            [this](const QString& message)
            {
                if (message.isEmpty())
                    m_statusNote = 0;
            });
    // These hooks are made only if the context holds a document when the window is constructed.
    if (const TemplateDocument* document = m_context.document.get())
    {
        // The menus follow the template: its steps, its selection; the caption its path.
        connect(document->undo_stack.get(), &QUndoStack::indexChanged, this,
                &CMainFrame::UpdateCommands);
        connect(document->undo_stack.get(), &QUndoStack::cleanChanged, this,
                &CMainFrame::UpdateCommands);
        connect(document, &TemplateDocument::selectionChanged, this, &CMainFrame::UpdateCommands);
        connect(document, &TemplateDocument::headerChanged, this,
                &CMainFrame::TemplateStateChanged);
    }
    ShowMenuFor(nullptr);
    RefreshMenuTexts();
}

// Clears the context's pointers to this window and to the factories it owns, so nothing reaches
// them once they are gone. The area is deleted here, while the derived members still exist. Its
// activation signal and the viewport filter are cut first, so closing sub-windows cannot call
// ShowMenuFor or eventFilter on a half-destroyed frame.
CMainFrame::~CMainFrame()
{
    if (m_context.main_frame == this)
        m_context.main_frame = nullptr;
    for (IPaneFactory** factory : {&m_context.template_doc_template, &m_context.layer_doc_template,
                                   &m_context.resource_doc_template})
        *factory = nullptr;
    // The windows in the client area go while this frame is whole: closing them activates others.
    m_destroying = true;
    m_mdiArea->viewport()->removeEventFilter(this);
    disconnect(m_mdiArea, nullptr, this, nullptr);
    delete m_mdiArea;
}

// Each factory is bound to its pane's context slot and its view maker. The raw pointers given to
// the context stay valid while the unique_ptr members live, and the destructor nulls them.
void CMainFrame::RegisterPaneFactories()
{
    m_templatePanes = std::make_unique<PaneFactory<CFrameTemplateWnd>>(
        *this, m_context, m_context.template_frame, m_makers.canvas);
    m_layerPanes = std::make_unique<PaneFactory<CFrameLayerWnd>>(
        *this, m_context, m_context.layer_frame, m_makers.layers);
    m_resourcePanes = std::make_unique<PaneFactory<CFrameResourceWnd>>(
        *this, m_context, m_context.resource_frame, m_makers.resources);
    m_context.template_doc_template = m_templatePanes.get();
    m_context.layer_doc_template = m_layerPanes.get();
    m_context.resource_doc_template = m_resourcePanes.get();
}

// The id is stored as the action's data and is its key in m_actions. A repeated id replaces the
// map entry, but the older action stays on the window with its shortcuts. `run` is copied into the
// slot, and UpdateCommands follows every run so the menus reflect its effect.
QAction* CMainFrame::AddCommand(int id, const std::function<void()>& run,
                                const QList<QKeySequence>& shortcuts)
{
    auto* action = new QAction(this);
    action->setData(id);
    action->setShortcuts(shortcuts);
    // Reachable from the keyboard whichever menu bar shows.
    addAction(action);
    connect(action, &QAction::triggered, this,
            [this, run]
            {
                run();
                UpdateCommands();
            });
    m_actions[id] = action;
    return action;
}

// Returns null for an id never passed to AddCommand. BuildMenus and UpdateCommands use the result
// directly, so every id they look up must have been added first.
QAction* CMainFrame::Action(int id) const
{
    const auto found = m_actions.find(id);
    return found != m_actions.end() ? found->second : nullptr;
}

// All commands are created before any menu, so each Action lookup below finds its action. Captions
// are not set here, except for the language names; UpdateCommands supplies the others.
void CMainFrame::BuildMenus()
{
    CEditorContext& c = m_context;
    AddCommand(CommandNew, [&c] { NewTemplate(c); }, {QKeySequence(Qt::CTRL | Qt::Key_N)});
    AddCommand(CommandOpen, [&c] { OpenTemplate(c); }, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    AddCommand(CommandOpenFromLibrary, [&c] { OpenTemplateFromLibrary(c); });
    AddCommand(CommandSave, [&c] { SaveTemplate(c); }, {QKeySequence(Qt::CTRL | Qt::Key_S)});
    AddCommand(CommandSaveAs, [&c] { SaveTemplateAs(c); });
    AddCommand(CommandScreenSize, [&c] { ChangeScreenSize(c); });
    AddCommand(CommandExportImage, [&c] { ExportImage(c); });
    AddCommand(CommandExit, [this] { close(); });
    AddCommand(CommandAbout, [this] { ShowAbout(); });
    // Mode commands only set the mode; their check marks follow from the UpdateCommands call after
    // each trigger.
    AddCommand(CommandTemplateDesign, [&c] { c.mode = ModeTemplateDesign; })->setCheckable(true);
    AddCommand(CommandSlideCreation, [&c] { c.mode = ModeSlideCreation; })->setCheckable(true);
    AddCommand(CommandContentsEdit, [&c] { c.mode = ModeContentsEdit; })->setCheckable(true);
    // UpdateCommands enables Undo and Redo only while a document's stack can undo or redo. A
    // disabled action does not fire from its shortcut either.
    AddCommand(CommandUndo, [&c] { c.document->Undo(); },
               {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)});
    AddCommand(
        CommandRedo, [&c] { c.document->Redo(); },
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    AddCommand(CommandCut, [&c] { CutSelectedLayer(c); },
               {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)});
    AddCommand(CommandCopy, [&c] { CopySelectedLayer(c); },
               {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)});
    AddCommand(CommandPaste, [&c] { PasteLayer(c); },
               {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    AddCommand(CommandSelectAll,
               [&c]
               {
                   if (c.document)
                       c.document->layers->SelectAll();
               },
               {QKeySequence(Qt::CTRL | Qt::Key_A)});
    // Each arrangement is copied into its own lambda, so every arrange command keeps its own
    // value.
    for (const ArrangeCommand& command : ArrangeCommands())
        AddCommand(command.id,
                   [&c, arrangement = command.arrangement] { Arrange(c, arrangement); });
    AddCommand(CommandTemplateWindow, [&c] { TogglePane(c, Pane::Template); })->setCheckable(true);
    AddCommand(CommandLayerWindow, [&c] { TogglePane(c, Pane::Layer); })->setCheckable(true);
    AddCommand(CommandResourceWindow, [&c] { TogglePane(c, Pane::Resource); })->setCheckable(true);
    // Pairs each language command id with the language code that SetLanguage receives.
    const std::pair<int, std::int32_t> languages[] = {{CommandEnglish, LanguageEnglish},
                                                      {CommandKorean, LanguageKorean},
                                                      {CommandChinese, LanguageChinese},
                                                      {CommandJapanese, LanguageJapanese}};
    for (const auto& [id, code] : languages)
        AddCommand(id, [&c, code = code] { c.SetLanguage(code); })->setCheckable(true);
    // Each name is written in its own language and set only once. UpdateCommands gives these rules
    // the caption 0, so it never replaces them.
    Action(CommandEnglish)->setText(QStringLiteral("English"));
    Action(CommandKorean)->setText(QStringLiteral("한국어"));
    Action(CommandChinese)->setText(QStringLiteral("中文"));
    Action(CommandJapanese)->setText(QStringLiteral("日本語"));
    // F6 and Shift+F6 step through the sub-windows in the order QMdiArea keeps.
    AddCommand(CommandNextPane, [this] { m_mdiArea->activateNextSubWindow(); },
               {QKeySequence(Qt::Key_F6)});
    AddCommand(CommandPreviousPane, [this] { m_mdiArea->activatePreviousSubWindow(); },
               {QKeySequence(Qt::SHIFT | Qt::Key_F6)});

    // Every menu, submenus included, runs UpdateCommands before it opens, so enable and check
    // states are current when seen.
    const auto menu = [this]
    {
        auto* made = new QMenu(this);
        connect(made, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommands);
        return made;
    };
    m_fileMenu = menu();
    m_fileMenu->addActions({Action(CommandNew), Action(CommandOpen), Action(CommandOpenFromLibrary),
                            Action(CommandSave), Action(CommandSaveAs), Action(CommandScreenSize),
                            Action(CommandExportImage)});
    m_fileMenu->addSeparator();
    m_recentMenu = menu();
    // This submenu has a second aboutToShow handler that rebuilds its entries each time it opens.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &CMainFrame::FillRecentMenu);
    m_fileMenu->addMenu(m_recentMenu);
    m_fileMenu->addSeparator();
    m_fileMenu->addAction(Action(CommandExit));
    m_editMenu = menu();
    m_editMenu->addActions(
        {Action(CommandTemplateDesign), Action(CommandSlideCreation), Action(CommandContentsEdit)});
    m_editMenu->addSeparator();
    m_editMenu->addActions({Action(CommandUndo), Action(CommandRedo)});
    m_editMenu->addSeparator();
    m_editMenu->addActions({Action(CommandCut), Action(CommandCopy), Action(CommandPaste)});
    m_editMenu->addSeparator();
    m_editMenu->addAction(Action(CommandSelectAll));
    m_arrangeMenu = menu();
    for (const ArrangeCommand& command : ArrangeCommands())
    {
        // A separator goes before each command that starts a new arrangement group.
        if (StartsArrangeGroup(command.arrangement))
            m_arrangeMenu->addSeparator();
        m_arrangeMenu->addAction(Action(command.id));
    }
    m_viewMenu = menu();
    m_viewMenu->addActions(
        {Action(CommandTemplateWindow), Action(CommandLayerWindow), Action(CommandResourceWindow)});
    m_viewMenu->addSeparator();
    m_languageMenu = menu();
    m_languageMenu->addActions({Action(CommandEnglish), Action(CommandKorean),
                                Action(CommandChinese), Action(CommandJapanese)});
    m_viewMenu->addMenu(m_languageMenu);
    m_helpMenu = menu();
    m_helpMenu->addAction(Action(CommandAbout));
    // The short menus reuse the same Exit and About actions, so their state and shortcuts are
    // shared with the full bar.
    m_shortFileMenu = menu();
    m_shortFileMenu->addAction(Action(CommandExit));
    m_shortHelpMenu = menu();
    m_shortHelpMenu->addAction(Action(CommandAbout));
}

// The start screen being active picks the short bar; any other window, or none (null), picks the
// full one. The bar is rebuilt only on the first call (bar empty) or when the kind changes, so
// moving between panes does not clear it. The menus are children of the window, so clearing the
// bar only detaches them.
void CMainFrame::ShowMenuFor(QMdiSubWindow* active)
{
    const bool shortMenu = active != nullptr && active == m_startFrame;
    if (menuBar()->actions().isEmpty() || shortMenu != m_shortMenuShown)
    {
        menuBar()->clear();
        if (shortMenu)
        {
            menuBar()->addMenu(m_shortFileMenu);
            menuBar()->addMenu(m_shortHelpMenu);
        }
        else
        {
            for (QMenu* shown : {m_fileMenu, m_editMenu, m_arrangeMenu, m_viewMenu, m_helpMenu})
                menuBar()->addMenu(shown);
        }
        m_shortMenuShown = shortMenu;
    }
    RefreshMenuTexts();
}

// Tells the two bars apart by their number of top-level entries: 5 for the full bar, 2 for the
// short bar.
void CMainFrame::RefreshMenuTexts()
{
    const QList<QAction*> top = menuBar()->actions();
    if (top.size() == 5)
    {
        const int captions[] = {34, 35, 121, 36, 37};
        for (int i = 0; i < 5; ++i)
            top[i]->setText(GetString(captions[i]));
        m_languageMenu->menuAction()->setText(GetString(56));
    }
    else if (top.size() == 2)
    {
        top[0]->setText(GetString(34));
        top[1]->setText(GetString(37));
    }
    // Re-shows the current note in the new language for the time it has left. For example, a 5000
    // ms note re-shown after 2000 ms gets about 3000 ms. A Forever deadline yields -1, which
    // becomes 0 and means no timeout.
    if (m_statusNote != 0 && !statusBar()->currentMessage().isEmpty())
    {
        const qint64 left = m_statusNoteUntil.remainingTime();
        statusBar()->showMessage(GetString(m_statusNote), left < 0 ? 0 : static_cast<int>(left));
    }
    // An untitled template is named in the language of the menus.
    if (windowTitle() != CaptionOfTemplate())
        TemplateStateChanged();
    // Recaptions every command in the current language and re-applies its enable and check rules.
    UpdateCommands();
}

// Each rule pairs a command id with a caption string id (0 keeps the current text), an enabled
// state, and a checked state that is applied only to checkable actions. Example: in
// ModeContentsEdit the three pane toggles are disabled, while New stays enabled.
void CMainFrame::UpdateCommands()
{
    const CEditorContext& c = m_context;
    const bool design = c.mode == ModeTemplateDesign;
    const bool contents = c.mode == ModeContentsEdit;
    struct Rule
    {
        int id;
        int text;
        bool enabled;
        bool checked;
    };
    const TemplateDocument* document = c.document.get();
    const QUndoStack* stack = document != nullptr ? document->undo_stack.get() : nullptr;
    // Every code without a table of its own (none stored, or one the editor does not know) shows
    // English, and the menu says so.
    const bool showsEnglish = c.language != LanguageKorean && c.language != LanguageJapanese &&
                              c.language != LanguageChinese;
    const bool selected = document != nullptr && document->layers->GetSelected() != nullptr;
    const Rule rules[] = {
        {CommandNew, 38, design || contents, false},
        {CommandOpen, 39, true, false},
        {CommandOpenFromLibrary, 101, true, false},
        {CommandSave, 40, document != nullptr && document->modified() != 0, false},
        {CommandSaveAs, 41, c.template_open != 0 && (design || contents), false},
        {CommandScreenSize, 170, c.template_open != 0 && design, false},
        {CommandExportImage, 171, c.template_open != 0 && design, false},
        {CommandExit, 42, true, false},
        {CommandAbout, 43, true, false},
        {CommandTemplateDesign, 44, true, design},
        {CommandSlideCreation, 45, false, c.mode == ModeSlideCreation},
        {CommandContentsEdit, 46, false, contents},
        {CommandUndo, 102, stack != nullptr && stack->canUndo(), false},
        {CommandRedo, 103, stack != nullptr && stack->canRedo(), false},
        {CommandCut, 114, design && selected, false},
        {CommandCopy, 115, design && selected, false},
        {CommandPaste, 116, design && document != nullptr, false},
        {CommandSelectAll, 133, design && document != nullptr, false},
        {CommandTemplateWindow, 23, !contents, IsPaneChecked(c, Pane::Template)},
        {CommandLayerWindow, 24, !contents, IsPaneChecked(c, Pane::Layer)},
        {CommandResourceWindow, 25, !contents, IsPaneChecked(c, Pane::Resource)},
        {CommandEnglish, 0, true, showsEnglish},
        {CommandKorean, 0, true, c.language == LanguageKorean},
        {CommandChinese, 0, false, c.language == LanguageChinese},
        {CommandJapanese, 0, true, c.language == LanguageJapanese},
    };
    // The Recent submenu has no rule of its own, so its caption is set here.
    m_recentMenu->menuAction()->setText(GetString(111));
    for (const Rule& rule : rules)
    {
        QAction* action = Action(rule.id);
        if (rule.text != 0)
            action->setText(GetString(rule.text));
        action->setEnabled(rule.enabled);
        if (action->isCheckable())
            action->setChecked(rule.checked);
    }
    // Arrange commands are enabled only in template design and only when CanArrange allows that
    // arrangement.
    for (const ArrangeCommand& command : ArrangeCommands())
    {
        QAction* action = Action(command.id);
        action->setText(GetString(command.caption));
        action->setEnabled(design && CanArrange(c, command.arrangement));
    }
}

// Rebuilt from the stored list each time the submenu opens. QMenu::clear deletes the actions the
// menu owns, and their connections with them. An empty list gives a single disabled placeholder
// entry.
void CMainFrame::FillRecentMenu()
{
    m_recentMenu->clear();
    const QStringList paths = ReadRecentTemplates();
    if (paths.isEmpty())
    {
        m_recentMenu->addAction(GetString(112))->setEnabled(false);
        return;
    }
    for (qsizetype i = 0; i < paths.size(); ++i)
    {
        const QString path = paths[i];
        QAction* action = m_recentMenu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(BoundedForDisplay(QFileInfo(path).fileName())));
        action->setToolTip(path);
        action->setData(path);
        connect(action, &QAction::triggered, this,
                [this, path]
                {
                    // The path is captured by value, so the entry does not depend on the list it
                    // came from.
                    OpenRecentTemplate(m_context, path);
                    UpdateCommands();
                });
    }
}

// The caption carries Qt's "[*]" placeholder, which shows as a mark only while setWindowModified
// is true.
void CMainFrame::TemplateStateChanged()
{
    setWindowTitle(CaptionOfTemplate());
    setWindowModified(ShowsModified());
    // The caption is the window's name for assistive tools, and its mark of unsaved changes too.
    QAccessibleEvent captionChanged(this, QAccessible::NameChanged);
    SendAccessibleEvent(captionChanged);
    UpdateCommands();
}

// Only an open template whose document reports a nonzero modified() state counts as unsaved.
bool CMainFrame::ShowsModified() const
{
    return m_context.template_open != 0 && m_context.document &&
           m_context.document->modified() != 0;
}

// Example: a template at "/a/b/x.tpl" gives "x.tpl[*] - " followed by the application title. A
// template with no path takes its name from a UI string, so the name changes with the language.
QString CMainFrame::CaptionOfTemplate() const
{
    if (m_context.template_open == 0)
        return kApplicationTitle;
    const QString path = m_context.document ? m_context.document->template_path : QString();
    const QString name = path.isEmpty()
                             ? GetString(113)
                             : BoundedForDisplay(FilePathForDisplay(QFileInfo(path).fileName()));
    return name + QStringLiteral("[*] - ") + kApplicationTitle;
}

// The viewport's size, which the start screen is sized to fill.
QSize CMainFrame::ClientSize() const
{
    return m_mdiArea->viewport()->size();
}

// Does nothing if the start screen already exists or no start maker was given. When the frame is
// destroyed, the pointer is cleared and the bar follows the newly active window, except during
// teardown. Activating the frame and calling ShowMenuFor switches to the short bar at once.
void CMainFrame::ShowStartScreen()
{
    if (m_startFrame != nullptr || !m_makers.start.make)
        return;
    auto frame = std::make_unique<CChildFrame>(this);
    QWidget* view = m_makers.start.make(m_context, frame.get());
    frame->setWidget(view);
    m_mdiArea->addSubWindow(frame.get());
    m_startFrame = frame.release(); // the client area owns it from now on
    connect(m_startFrame, &QObject::destroyed, this,
            [this]
            {
                m_startFrame = nullptr;
                if (!m_destroying)
                    ShowMenuFor(m_mdiArea->activeSubWindow());
            });
    m_startFrame->setGeometry(QRect(QPoint(0, 0), ClientSize()));
    m_startFrame->show();
    if (m_makers.start.initialUpdate && view != nullptr)
        m_makers.start.initialUpdate(*view);
    m_mdiArea->setActiveSubWindow(m_startFrame);
    ShowMenuFor(m_startFrame);
}

// A minimized window is restored maximized; raise and activateWindow then bring it in front.
void CMainFrame::RaiseWindow()
{
    if (isMinimized())
        showMaximized();
    show();
    raise();
    activateWindow();
}

// Keeps the string id and a deadline so RefreshMenuTexts can re-show the note in another language.
// A timeout of 0 or less means a Forever deadline, and showMessage keeps the text until it is
// replaced.
void CMainFrame::ShowStatusNote(int stringId, int timeoutMs)
{
    m_statusNote = stringId;
    m_statusNoteUntil = timeoutMs > 0 ? QDeadlineTimer(timeoutMs) : QDeadlineTimer::Forever;
    statusBar()->showMessage(GetString(stringId), timeoutMs);
}

// Opens the box window-modal without blocking; it deletes itself when closed.
void CMainFrame::ShowAbout()
{
    auto* about = new CAboutDlg(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

// If AskToSave refuses, the close is ignored and the window stays open. `closing` is emitted only
// on the accepted path, before the close goes through.
void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (!AskToSave(m_context))
    {
        event->ignore();
        return;
    }
    emit closing();
    event->accept();
}

bool CMainFrame::event(QEvent* event)
{
    // A sub-window that closes or goes (the start screen, once the template is shown) clears the
    // mark of the window it sat in; the mark follows the template, not the sub-windows.
    if (event->type() == QEvent::ModifiedChange && !m_destroying &&
        isWindowModified() != ShowsModified())
        setWindowModified(ShowsModified());
    return QMainWindow::event(event);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // The start screen fills the client area whatever its size.
    if (watched == m_mdiArea->viewport() && event->type() == QEvent::Resize &&
        m_startFrame != nullptr)
        m_startFrame->setGeometry(QRect(QPoint(0, 0), ClientSize()));
    return QMainWindow::eventFilter(watched, event);
}
