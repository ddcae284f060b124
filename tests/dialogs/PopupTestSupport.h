#pragma once

#include "ScriptedPrompts.h"
#include "TestSupport.h"

#include "dialogs/CPopUpDlg.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayer.h"
#include "model/CObjectLayerList.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// The centre of a rectangle of the popup, where a user would click.
inline QPoint CentreOf(const Rect& r)
{
    return QPoint(static_cast<int>(r.left + r.Width() / 2),
                  static_cast<int>(r.top + r.Height() / 2));
}

inline void ClickButton(CPopUpDlg& popup, int button)
{
    QTest::mouseClick(&popup, Qt::LeftButton, {}, CentreOf(popup.ButtonRect(button)));
}

// A popup shown (never run modally) on the initial editor, with scripted answers for whatever it
// asks in turn.
class PopupTest : public EditorTest
{
protected:
    void SetUp() override
    {
        popup.reset();
        prompts.reset();
        EditorTest::SetUp();
        prompts = std::make_unique<ScriptedPrompts>();
    }

    void TearDown() override
    {
        popup.reset();
        prompts.reset();
    }

    static CEditorContext& Context() { return GetEditorContext(); }

    // Makes and shows a popup of the kind; `prepare` runs between SetKind and showing.
    CPopUpDlg& Show(int kind, const QString& title = QStringLiteral("Title"),
                    const QString& message = QString(),
                    const std::function<void(CPopUpDlg&)>& prepare = {})
    {
        popup = std::make_unique<CPopUpDlg>(Context());
        popup->SetKind(kind, title, message);
        if (prepare)
            prepare(*popup);
        popup->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(popup.get()));
        return *popup;
    }

    // A layer of the kind with that template rectangle, not in any list.
    static std::unique_ptr<CObjectLayer> MakeLayer(std::int32_t kind, const Rect& templateRect)
    {
        auto layer = std::make_unique<CObjectLayer>();
        layer->kind = kind;
        layer->SetTemplateRect(templateRect, DocScale(), 0);
        if (kind == KindImageText)
            layer->AddDefaultObjects(DocScale());
        return layer;
    }

    CPopUpDlg& ShowForLayer(int kind, const CObjectLayer& layer)
    {
        return Show(kind, QStringLiteral("Property"), QString(),
                    [&layer](CPopUpDlg& p) { p.SetPropertyLayer(layer); });
    }

    bool IsOpen() const { return popup->isVisible(); }

    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<CPopUpDlg> popup;
};

// Replaces an edit's text the way a user does: select everything, then type.
inline void TypeInto(QWidget& edit, const QString& text)
{
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(&edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(&edit, text);
}

// Answers the modal windows of a modal run as they appear: each action acts on the next modal
// window that becomes active, in order. A window that is still open when the actions have run out
// is rejected after a while and counted, so that a test fails instead of hanging.
class ModalDriver : public QObject
{
public:
    using Action = std::function<void(QWidget& modal)>;

    explicit ModalDriver(std::vector<Action> actions) : m_actions(std::move(actions))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Poll(); });
        m_timer.start();
    }

    // Modal windows nobody answered.
    int Unanswered() const { return m_unanswered; }
    bool AllActed() const { return m_next == m_actions.size(); }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
        {
            m_idleTicks = 0;
            return;
        }
        if (modal != m_current)
        {
            m_current = modal;
            m_idleTicks = 0;
            if (m_next < m_actions.size())
            {
                // Acted on from a fresh turn of the event loop, so that a modal window the action
                // opens in turn runs while this timer keeps polling.
                QTimer::singleShot(0, modal,
                                   [action = m_actions[m_next++], modal] { action(*modal); });
                return;
            }
        }
        if (++m_idleTicks > 200 && m_next == m_actions.size())
        {
            ++m_unanswered;
            m_idleTicks = 0;
            modal->close();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        }
    }

    std::vector<Action> m_actions;
    std::size_t m_next = 0;
    QPointer<QWidget> m_current;
    int m_idleTicks = 0;
    int m_unanswered = 0;
    QTimer m_timer;
};
