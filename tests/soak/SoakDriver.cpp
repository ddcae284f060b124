/*
 * Runs a randomised session against the real main window. Soak::Run prepares a fresh editor and
 * test folder, then for each event takes one Step (mouse work on a pane, a key, a menu command,
 * closing panes or scrolling). It lets Settle deliver the queued work and checks the document's
 * invariants. Every undoCheckEvery events it undoes the whole stack, compares the written template
 * with the bytes recorded when the stack was last empty, and redoes back. The hash seed, the
 * document's generator and the prompts' generator are all seeded from the run's seed, so a run
 * replays. The first failure stops the run and reports the seed, the event and the last notes.
 */
#include "SoakDriver.h"

#include "RandomPrompts.h"
#include "TestSupport.h"

#include "canvas/CLayerItemsListCtrl.h"
#include "canvas/CViewLayerWnd.h"
#include "canvas/CViewTemplateWnd.h"
#include "dialogs/CScrollBarItemCtrl.h"
#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/CMainFrame.h"
#include "editor/DataFolders.h"
#include "editor/StandardViewMakers.h"
#include "model/CObjectLayerList.h"
#include "model/CRandomGenerator.h"
#include "resources/PictureResources.h"

#include <QApplication>
#include <QDir>
#include <QHashFunctions>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <deque>
#include <random>
#include <set>

namespace
{
// The writer's bytes with the identifier left out: Save gives the template a fresh one, which
// undo does not take back.
QByteArray ComparableBytes()
{
    // Built once; removes the whole element together with its possibly negative integer, so
    // "<template_type>-42</template_type>" leaves nothing behind.
    static const QRegularExpression identifier(
        QStringLiteral("<template_type>-?\\d+</template_type>"));
    return QString::fromUtf8(TemplateBytes()).replace(identifier, QString()).toUtf8();
}

QString RectText(const Rect& r)
{
    // Formats a rectangle as (left, top, right, bottom) for the failure messages.
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
}

// The display rectangle is the conversion of the template rectangle. A move keeps the template
// size exactly and takes the display box as dragged, so its right and bottom edges may stand one
// pixel off the conversion. An edge beyond the canvas's left or top border (snapping may put it up
// to 5 pixels there) may stand two pixels off: the conversion's rounding, which adds a half and
// cuts toward zero, is not symmetric below zero. Every other edge is exact.
QString CheckConversion(const Rect& display, const Rect& converted, const QString& what)
{
    const auto near = [](std::int32_t a, std::int32_t b, bool farEdge)
    {
        // Left and top must match exactly, right and bottom may differ by 1, and an edge where
        // either value is negative may differ by 2. For example, display right 101 against 100
        // passes, and left -5 against -3 passes.
        const std::int64_t allowed = std::min(a, b) < 0 ? 2 : farEdge ? 1 : 0;
        return std::abs(std::int64_t{a} - b) <= allowed;
    };
    const bool close =
        near(display.left, converted.left, false) && near(display.top, converted.top, false) &&
        near(display.right, converted.right, true) && near(display.bottom, converted.bottom, true);
    // An empty string means the check passed; callers test isEmpty and pass any text up as the
    // failure.
    if (close)
        return QString();
    return QStringLiteral("%1: display %2, its template rectangle converts to %3")
        .arg(what, RectText(display), RectText(converted));
}

QString CheckInvariants(const CEditorContext& context)
{
    // Returns the first broken rule as text, checking in this order, or an empty string when every
    // rule holds.
    if (!context.document->layers)
        return QStringLiteral("the layer list is gone");
    const CObjectLayerList& layers = *context.document->layers;
    // Either pointer may be null, but a set one must be a layer of the list.
    for (const CObjectLayer* pointer : {layers.GetSelected(), layers.GetDragTarget()})
    {
        if (pointer != nullptr && layers.IndexOf(pointer) < 0)
            return QStringLiteral("the selection or the drag target is not a layer of the list");
    }
    std::set<std::int32_t> ids;
    for (const auto& layer : layers)
    {
        // The set's insert fails on a repeated item_id, which names the duplicate.
        if (!ids.insert(layer->item_id).second)
            return QStringLiteral("two layers have item_id %1").arg(layer->item_id);
        // Only a canvas no larger than the template converts exactly; templates made here are.
        if (context.document->canvas_width <= context.document->template_width &&
            context.document->canvas_height <= context.document->template_height)
        {
            // The template rectangle is converted with the list's current scale and compared edge
            // by edge with the stored display rectangle, first for the layer and then for each of
            // its objects.
            const QString wrong = CheckConversion(
                layer->display_rect,
                context.document->layers->Scale().ToDisplayRect(layer->template_rect), layer->name);
            if (!wrong.isEmpty())
                return wrong;
            for (const auto& object : *layer->objects)
            {
                const QString objectWrong = CheckConversion(
                    object->GetDisplayRect(),
                    context.document->layers->Scale().ToDisplayRect(object->GetTemplateRect()),
                    layer->name + QStringLiteral(" object"));
                if (!objectWrong.isEmpty())
                    return objectWrong;
            }
        }
    }
    // A template may hold at most one Video layer and at most one RSS layer.
    if (layers.CountKind(KindVideo) > 1 || layers.CountKind(KindRss) > 1)
        return QStringLiteral("more than one Video or RSS layer");
    // A clean undo stack must mean modified() is 0, and any other index must mean 1.
    const int expected = context.document->undo_stack->isClean() ? 0 : 1;
    if (context.document->modified() != expected)
        return QStringLiteral("modified is %1 while the undo stack is %2")
            .arg(context.document->modified())
            .arg(expected != 0 ? QStringLiteral("away from its clean index")
                               : QStringLiteral("at its clean index"));
    return QString();
}

class Soak
{
public:
    // Each seed gets its own folder under the test home. The prompts get a different seed computed
    // from the run's, so their stream differs from the driver's but still replays.
    explicit Soak(const SoakRun& run)
        : m_run(run), m_random(run.seed),
          m_folder(TestHome() + QStringLiteral("/soak-%1").arg(run.seed)),
          m_prompts(run.seed * 2654435761u + 1u, m_folder)
    {
    }

    SoakResult Run()
    {
        Prepare();
        SoakResult result;
        // Each event runs Step, Settle, the invariant check, the baseline update and then the
        // optional undo check, in that order.
        for (int event = 0; event < m_run.events; ++event)
        {
            Step();
            Settle();
            CEditorContext& context = GetEditorContext();
            QString wrong = CheckInvariants(context);
            // After any event that leaves the stack with no commands, the template as it now
            // stands becomes what a full undo must give back.
            if (wrong.isEmpty() && context.document->undo_stack->count() == 0)
                m_baseline = ComparableBytes();
            // With undoCheckEvery 50 the check runs after events 49, 99 and so on (zero-based);
            // zero or a negative value turns it off.
            if (wrong.isEmpty() && m_run.undoCheckEvery > 0 &&
                (event + 1) % m_run.undoCheckEvery == 0)
            {
                wrong = CheckUndoRedo();
                ++result.undoChecks;
            }
            // Tracks the largest layer count seen, even on the event that failed.
            result.mostLayers = std::max(result.mostLayers, context.document->layers->GetCount());
            result.events = event + 1;
            if (!wrong.isEmpty())
            {
                // The event is reported zero-based, followed by the notes of up to the last 30
                // events.
                result.failure = QStringLiteral("seed %1, event %2: %3\nlast events:\n%4")
                                     .arg(m_run.seed)
                                     .arg(event)
                                     .arg(wrong)
                                     .arg(QStringList(m_log.begin(), m_log.end()).join(u'\n'));
                break;
            }
        }
        result.popups = m_prompts.Answered();
        // Finish runs on success and on failure alike.
        Finish();
        return result;
    }

private:
    void Prepare()
    {
        // Nothing may depend on the time or on the process: hashes and placements replay.
        QHashSeed::setDeterministicGlobalSeed();
        ResetEditor(m_run.screen);
        GetEditorContext(); // made now, so that its seeding from the clock comes first
        // Reseeds the document's generator after the context has seeded it, so placements depend
        // only on the run's seed.
        Doc().Random().Seed(m_run.seed);
        InitPictureResources();
        // Every run starts from an empty folder; the truncated file gives the open prompt a
        // damaged template to fail on.
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
        WriteTestFile(m_folder + QStringLiteral("/damaged.tmplt.bad"),
                      "<Panelora><template><templ");
        PrepareDataFolders();
        CEditorContext& context = GetEditorContext();
        // The context holds only a pointer to m_prompts, which this Soak owns; Finish clears it
        // before the Soak goes away.
        context.SetPrompts(&m_prompts);
        m_frame = std::make_unique<CMainFrame>(context, StandardViewMakers());
        m_frame->setGeometry(QRect(QPoint(0, 0), m_run.screen));
        m_frame->show();
        // A window that is not exposed only warns; the run goes on.
        if (!QTest::qWaitForWindowExposed(m_frame.get()))
            qWarning("soak: the main window was not shown");
        m_frame->activateWindow();
        m_frame->ShowStartScreen();
        // The first baseline is the template shown at start-up, before any event.
        m_baseline = ComparableBytes();
        Settle();
    }

    void Finish()
    {
        CEditorContext& context = GetEditorContext();
        // The pointer is cleared first, so that nothing torn down with the frame can reach the
        // prompts.
        context.SetPrompts(nullptr);
        m_frame.reset();
        // Widgets queued for deferred deletion by the frame go now, before the folder is removed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir(m_folder).removeRecursively();
    }

    // The driver's own generator, separate from the prompts', so that a prompt asking for more or
    // fewer draws does not change which events follow.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    bool Chance(int percent) { return Pick(100) < percent; }

    void Note(const QString& what)
    {
        m_log.push_back(what);
        // Only the last 30 notes are kept for the failure report.
        if (m_log.size() > 30)
            m_log.pop_front();
    }

    // Deleted windows go and repaints happen, as the event loop would do between two events.
    void Settle()
    {
        // processEvents does not deliver deferred deletes, so they are sent separately, as the
        // event loop would between two events.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CEditorContext& context = GetEditorContext();
        // Installed on every Settle, so a canvas that replaced the previous one since the last
        // event also gets the random menu.
        if (auto* canvas = dynamic_cast<CViewTemplateWnd*>(context.template_view))
        {
            // The right-button menu is answered at random, never waited for.
            canvas->runMenu = [this](QMenu& menu, QPoint)
            {
                const QList<QAction*> actions = menu.actions();
                // The action is drawn before the 15 in 100 chance of answering 0, so both draws
                // happen every time.
                const QAction* chosen = actions[Pick(static_cast<int>(actions.size()))];
                return Chance(15) ? 0 : chosen->data().toInt();
            };
        }
        // A closed main window comes back: the editor goes on being used.
        if (!m_frame->isVisible())
        {
            m_frame->show();
            m_frame->activateWindow();
        }
    }

    QWidget* Canvas() const { return dynamic_cast<QWidget*>(GetEditorContext().template_view); }
    CViewLayerWnd* LayerPane() const
    {
        return dynamic_cast<CViewLayerWnd*>(GetEditorContext().layer_view);
    }
    QWidget* ResourcePane() const
    {
        return dynamic_cast<QWidget*>(GetEditorContext().resource_view);
    }

    // A point of the widget, now and then just outside it.
    QPoint SomePoint(const QWidget& widget)
    {
        // Ten times in 100 the point may fall up to 40 pixels outside: x then runs from -40 to
        // width + 39.
        const int margin = Chance(10) ? 40 : 0;
        return QPoint(Pick(widget.width() + 2 * margin) - margin,
                      Pick(widget.height() + 2 * margin) - margin);
    }

    Qt::MouseButton SomeButton()
    {
        // Left 8 times in 10, right 1 in 10 and middle 1 in 10.
        const int roll = Pick(10);
        return roll < 8 ? Qt::LeftButton : roll == 8 ? Qt::RightButton : Qt::MiddleButton;
    }

    void Mouse(QWidget* target, const char* where)
    {
        // A null or hidden target is skipped before any draw, so no random value is used for it.
        if (target == nullptr || !target->isVisible())
            return;
        const QPoint point = SomePoint(*target);
        const Qt::MouseButton button = SomeButton();
        // Cases 0 to 2 have one chance in six each; values 3 to 5 all drag, so half of the mouse
        // work is drags.
        switch (Pick(6))
        {
        case 0:
            Note(QStringLiteral("click %1 %2,%3 button %4")
                     .arg(where)
                     .arg(point.x())
                     .arg(point.y())
                     .arg(button));
            QTest::mouseClick(target, button, {}, point);
            break;
        case 1:
            Note(QStringLiteral("double-click %1 %2,%3").arg(where).arg(point.x()).arg(point.y()));
            QTest::mouseDClick(target, button, {}, point);
            break;
        case 2:
            Note(QStringLiteral("move %1 %2,%3").arg(where).arg(point.x()).arg(point.y()));
            QTest::mouseMove(target, point);
            break;
        default:
        {
            // A drag, now and then leaving the window or never released.
            const int steps = 1 + Pick(6);
            Note(QStringLiteral("drag %1 from %2,%3 in %4 steps")
                     .arg(where)
                     .arg(point.x())
                     .arg(point.y())
                     .arg(steps));
            QTest::mousePress(target, button, {}, point);
            QPoint at = point;
            // A step whose target has hidden, for example a pane closed by the drag, stops the
            // drag.
            for (int step = 0; step < steps && target->isVisible(); ++step)
            {
                at += QPoint(Pick(121) - 60, Pick(81) - 40);
                QTest::mouseMove(target, at);
            }
            // 5 times in 100 the button stays down, leaving a press with no release.
            if (target->isVisible() && !Chance(5))
                QTest::mouseRelease(target, button, {}, at);
            break;
        }
        }
    }

    void Key()
    {
        struct Press
        {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        };
        static const Press presses[] = {
            {Qt::Key_Left, {}},
            {Qt::Key_Right, {}},
            {Qt::Key_Up, {}},
            {Qt::Key_Down, {}},
            {Qt::Key_Left, Qt::ShiftModifier},
            {Qt::Key_Right, Qt::ShiftModifier},
            {Qt::Key_Up, Qt::ShiftModifier},
            {Qt::Key_Down, Qt::ShiftModifier},
            {Qt::Key_Tab, {}},
            {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Delete, {}},
            {Qt::Key_Return, {}},
            {Qt::Key_Escape, {}},
            {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Y, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
            {Qt::Key_S, Qt::ControlModifier},
            {Qt::Key_N, Qt::ControlModifier},
            {Qt::Key_O, Qt::ControlModifier},
            {Qt::Key_C, Qt::ControlModifier},
            {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_V, Qt::ControlModifier},
            {Qt::Key_5, {}},
        };
        // All 23 key presses are equally likely.
        const Press& press = presses[Pick(static_cast<int>(std::size(presses)))];
        // 70 times in 100 the key goes to the canvas, otherwise to the focused widget; a missing
        // or hidden target falls back to the main window.
        QWidget* target = Chance(70) ? Canvas() : QApplication::focusWidget();
        if (target == nullptr || !target->isVisible())
            target = m_frame.get();
        Note(QStringLiteral("key %1 modifiers %2 to %3")
                 .arg(press.key)
                 .arg(press.modifiers.toInt())
                 .arg(QString::fromLatin1(target->metaObject()->className())));
        QTest::keyClick(target, press.key, press.modifiers);
    }

    void Menu()
    {
        static const int commands[] = {
            CommandNew,
            CommandOpen,
            CommandSave,
            CommandSaveAs,
            CommandScreenSize,
            CommandExportImage,
            CommandOpenFromLibrary,
            CommandExit,
            CommandAbout,
            CommandTemplateDesign,
            CommandUndo,
            CommandRedo,
            CommandCut,
            CommandCopy,
            CommandPaste,
            CommandTemplateWindow,
            CommandLayerWindow,
            CommandResourceWindow,
            CommandEnglish,
            CommandKorean,
            CommandJapanese,
            CommandNextPane,
        };
        const int id = commands[Pick(static_cast<int>(std::size(commands)))];
        // Enabled states are refreshed before reading, so a disabled command is only logged, never
        // triggered.
        m_frame->UpdateCommands();
        QAction* action = m_frame->Action(id);
        Note(QStringLiteral("menu %1%2").arg(id).arg(action->isEnabled() ? "" : " (disabled)"));
        if (action->isEnabled())
            action->trigger();
    }

    void Panes()
    {
        CEditorContext& context = GetEditorContext();
        IPaneFrame* frames[] = {context.template_frame, context.layer_frame,
                                context.resource_frame};
        // One of the three pane frames is picked; a frame that is not an MDI subwindow skips the
        // close draw.
        IPaneFrame* frame = frames[Pick(3)];
        if (auto* window = dynamic_cast<QMdiSubWindow*>(frame); window != nullptr && Chance(50))
        {
            Note(QStringLiteral("close pane %1").arg(window->windowTitle()));
            window->close();
            return;
        }
        // Otherwise the start screen, if open, closes 30 times in 100.
        if (QMdiSubWindow* start = m_frame->StartFrame(); start != nullptr && Chance(30))
        {
            Note(QStringLiteral("close start screen"));
            start->close();
            return;
        }
        Note(QStringLiteral("about box closed"));
        // Otherwise every visible top-level window but the main one is closed, such as a box left
        // open.
        for (QWidget* window : QApplication::topLevelWidgets())
        {
            if (window != m_frame.get() && window->isVisible())
                window->close();
        }
    }

    void Scroll()
    {
        CViewLayerWnd* pane = LayerPane();
        if (pane == nullptr || !pane->isVisible())
            return;
        CScrollBarItemCtrl& list = pane->List();
        if (Chance(50))
        {
            const QPoint point = SomePoint(list);
            // One wheel notch of 120, up or down.
            const int delta = Chance(50) ? 120 : -120;
            Note(QStringLiteral("wheel %1 at %2,%3").arg(delta).arg(point.x()).arg(point.y()));
            QWheelEvent wheel(point, list.mapToGlobal(point), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&list, &wheel);
        }
        else if (QScrollBar* bar = list.ScrollBar())
        {
            // Values 1 to 6 are the slider's step and page actions and its moves to minimum and
            // maximum, leaving out SliderNoAction and SliderMove.
            const auto action = static_cast<QAbstractSlider::SliderAction>(1 + Pick(6));
            Note(QStringLiteral("scroll bar action %1").arg(action));
            bar->triggerAction(action);
        }
    }

    void Step()
    {
        // Out of 100: canvas 28, layer list 12, layer pane 6, resource pane 8, start screen 4,
        // client area 3, key 17, menu 12, panes 4 and scroll 6.
        const int roll = Pick(100);
        if (roll < 28)
            Mouse(Canvas(), "canvas");
        else if (roll < 40)
            Mouse(LayerPane() != nullptr ? &LayerPane()->List() : nullptr, "layer list");
        else if (roll < 46)
            Mouse(LayerPane(), "layer pane");
        else if (roll < 54)
            Mouse(ResourcePane(), "resource pane");
        else if (roll < 58)
            Mouse(m_frame->StartFrame() != nullptr ? m_frame->StartFrame()->widget() : nullptr,
                  "start screen");
        else if (roll < 61)
            Mouse(m_frame->MdiArea().viewport(), "client area");
        else if (roll < 78)
            Key();
        else if (roll < 90)
            Menu();
        else if (roll < 94)
            Panes();
        else
            Scroll();
    }

    QString CheckUndoRedo()
    {
        CEditorContext& context = GetEditorContext();
        QUndoStack& stack = *context.document->undo_stack;
        // The index to redo back to; before is compared after that redo.
        const int index = stack.index();
        const QByteArray before = ComparableBytes();
        // Undoes to the bottom, checking the invariants after every step.
        while (stack.canUndo())
        {
            context.document->Undo();
            if (const QString wrong = CheckInvariants(context); !wrong.isEmpty())
                return QStringLiteral("undoing to %1: %2").arg(stack.index()).arg(wrong);
        }
        // A full undo must give back the template as it was when the stack was last empty.
        if (ComparableBytes() != m_baseline)
            return QStringLiteral("undoing %1 steps does not give the template as last made or "
                                  "opened")
                .arg(index);
        // Redoes exactly to the remembered index, again checking after every step.
        while (stack.index() < index)
        {
            context.document->Redo();
            if (const QString wrong = CheckInvariants(context); !wrong.isEmpty())
                return QStringLiteral("redoing to %1: %2").arg(stack.index()).arg(wrong);
        }
        // After redoing, the template must match the bytes written before the undo.
        if (ComparableBytes() != before)
            return QStringLiteral("redoing %1 steps does not give the template before the undo")
                .arg(index);
        return QString();
    }

    SoakRun m_run;
    std::mt19937 m_random;
    QString m_folder;
    RandomPrompts m_prompts;
    std::unique_ptr<CMainFrame> m_frame;
    // The bytes a full undo must reproduce, refreshed whenever the stack has no commands.
    QByteArray m_baseline;
    // Holds up to 30 notes, oldest first, for the failure report.
    std::deque<QString> m_log;
};
} // namespace

SoakResult RunSoak(const SoakRun& run)
{
    // The Soak lives only for this call; Finish has already removed its window and folder by the
    // time Run returns.
    return Soak(run).Run();
}
