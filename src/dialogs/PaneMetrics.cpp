/*
 * Supplies the measures panes place themselves by: caption room, the style's title-bar height and
 * the area they fit into.
 */
#include "PaneMetrics.h"

#include "editor/CEditorContext.h"
#include "editor/EditorWindows.h"
#include "editor/ScreenSize.h"

#include <QApplication>
#include <QStyle>

int CaptionAllowance(int captionHeight)
{
    // A 30-pixel caption gives 35; 0 gives 25.
    return captionHeight > 0 ? captionHeight + 5 : 25;
}

int PaneCaptionHeight()
{
    return QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

QSize MainClientSize(const CEditorContext& context)
{
    if (context.main_frame != nullptr)
    {
        const QSize client = context.main_frame->ClientSize();
        if (!client.isEmpty())
            return client;
    }
    return PrimaryScreenSize();
}
