#include "TemplateCommands.h"

#include "CEditorContext.h"
#include "CRandomGenerator.h"
#include "DataFolders.h"
#include "EditorWindows.h"
#include "PaneOperations.h"
#include "Prompts.h"
#include "Settings.h"
#include "commands/LayerSnapshot.h"
#include "model/CObjectLayerList.h"
#include "strings/CStringRSCHelper.h"
#include "templatefile/FilePath.h"
#include "templatefile/TemplateFile.h"
#include "templatefile/TemplateThumbnail.h"

namespace
{
// A fresh identifier ending in `suffix` (01, or 12 with a full-screen Video).
std::int32_t NewTemplateType(std::int32_t suffix)
{
    return (EditorRandom().Next() % 999000 + 1000) * 100 + suffix;
}

// The header fields a template carries, to put back when a file is refused.
struct Header
{
    QString path;
    QString title;
    std::int32_t type;
    std::int32_t group;
    std::int32_t width;
    std::int32_t height;
    QString orientation;
    std::int32_t canvasWidth;
    std::int32_t canvasHeight;

    static Header Of(const CEditorContext& c)
    {
        return {c.template_path,        c.template_title, c.template_type,
                c.template_group,       c.template_width, c.template_height,
                c.template_orientation, c.canvas_width,   c.canvas_height};
    }

    void RestoreTo(CEditorContext& c) const
    {
        c.template_path = path;
        c.template_title = title;
        c.template_type = type;
        c.template_group = group;
        c.template_width = width;
        c.template_height = height;
        c.template_orientation = orientation;
        c.canvas_width = canvasWidth;
        c.canvas_height = canvasHeight;
    }
};

void TellMainFrame(const CEditorContext& context)
{
    if (context.main_frame != nullptr)
        context.main_frame->TemplateStateChanged();
}

// The template just made or read is the open one now: the canvas follows a new size, the views
// repaint and every pane shows.
void PresentTemplate(CEditorContext& context, std::int32_t oldWidth, std::int32_t oldHeight)
{
    if ((context.template_width != oldWidth || context.template_height != oldHeight) &&
        context.template_view != nullptr)
        context.template_view->LayoutCanvasFrame();
    context.RepaintLayerViews();
    ShowAllPanes(context);
    context.template_open = 1;
    TellMainFrame(context);
}

QString SuggestedFileName(const CEditorContext& context)
{
    // A title may be of any length; a file name is not.
    const QString title = context.template_title.left(kShownTextLimit);
    return HasInvalidFileNameChar(title) ? GetString(1) : title;
}
} // namespace

bool HasInvalidFileNameChar(const QString& text)
{
    for (const QChar c : text)
    {
        if (QStringView(u"\\/:*?<>|").contains(c))
            return true;
    }
    return false;
}

QString FolderOfPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.left(slash);
}

bool AskToSave(CEditorContext& context)
{
    if (context.modified == 0)
        return true;
    switch (context.GetPrompts().AskToSave(GetString(31)))
    {
    case SaveChoice::Save:
        return SaveTemplate(context);
    case SaveChoice::DontSave:
        return true;
    default:
        return false;
    }
}

void NewTemplate(CEditorContext& context)
{
    if (context.mode != ModeTemplateDesign || !context.layers || !AskToSave(context))
        return;
    const std::int32_t oldWidth = context.template_width;
    const std::int32_t oldHeight = context.template_height;
    NewTemplateForm form;
    form.name = GetString(1);
    if (!context.GetPrompts().NewTemplate(form))
        return;

    context.CancelGestures();
    context.ClearUndo();
    context.layers->RemoveAll();
    context.template_title = form.name;
    context.template_width = form.width;
    context.template_height = form.height;
    context.template_type = NewTemplateType(1);
    context.template_group = 1000;
    context.template_orientation = context.template_width > context.template_height
                                       ? QStringLiteral("landscape")
                                       : QStringLiteral("portrait");
    context.template_path.clear();
    context.ComputeCanvasSize();
    PresentTemplate(context, oldWidth, oldHeight);
}

void OpenTemplate(CEditorContext& context)
{
    if (context.mode != ModeTemplateDesign || !AskToSave(context))
        return;
    const QString path = context.GetPrompts().ChooseFileToOpen(ReadRecentBrowse());
    if (path.isEmpty())
        return;
    WriteRecentBrowse(FolderOfPath(path));
    OpenTemplateAt(context, path);
}

void OpenTemplateFromLibrary(CEditorContext& context)
{
    if (context.mode != ModeTemplateDesign || !AskToSave(context))
        return;
    const QString path = context.GetPrompts().ChooseFromLibrary();
    if (!path.isEmpty())
        OpenTemplateAt(context, path);
}

void OpenRecentTemplate(CEditorContext& context, const QString& path)
{
    if (context.mode != ModeTemplateDesign || !AskToSave(context))
        return;
    if (GetPathKind(path) != PathKind::File)
    {
        ForgetRecentTemplate(path);
        context.GetPrompts().Notice(GetString(33));
        return;
    }
    OpenTemplateAt(context, path);
}

namespace
{
// Reads `path` into a fresh template and swaps it in as the current one (with the file as its
// path); on failure nothing changes. The panes follow either way.
bool LoadTemplate(CEditorContext& context, const QString& path)
{
    if (context.mode != ModeTemplateDesign || !context.layers)
        return false;
    context.CancelGestures();
    const Header before = Header::Of(context);
    // The current layers wait aside while the file is read into a fresh template.
    CObjectLayerList previous;
    previous.Swap(*context.layers);
    if (!OpenTemplateFile(path))
    {
        context.layers->RemoveAll();
        context.layers->Swap(previous);
        before.RestoreTo(context);
        context.RepaintLayerViews();
        return false;
    }
    // The old template's steps refer to its layers, which go now.
    context.ClearUndo();
    previous.RemoveAll();
    // Sequence numbers from a file may repeat or leave gaps; the order they give is kept.
    context.layers->Renumber();
    context.template_path = path;
    PresentTemplate(context, before.width, before.height);
    return true;
}
} // namespace

bool OpenTemplateAt(CEditorContext& context, const QString& path)
{
    if (context.mode != ModeTemplateDesign || !context.layers)
        return false;
    if (!LoadTemplate(context, path))
    {
        context.GetPrompts().Notice(GetString(33));
        return false;
    }
    NoteRecentTemplate(path);
    return true;
}

bool OpenRecoveredTemplate(CEditorContext& context, const QString& recoveryPath,
                           const QString& originalPath)
{
    if (!LoadTemplate(context, recoveryPath))
        return false;
    context.template_path = originalPath;
    // Its changes were never saved: it stays modified until it is.
    context.undo_stack->resetClean();
    context.RefreshModified();
    TellMainFrame(context);
    return true;
}

bool SaveTemplate(CEditorContext& context)
{
    if (context.mode != ModeTemplateDesign || !context.layers)
        return false;
    // A path that is not UTF-8 can be read but not replaced safely: the user names another.
    if (context.template_path.isEmpty() || HasRawPathBytes(context.template_path))
        return SaveTemplateAs(context);
    const std::int32_t oldType = context.template_type;
    // Writing renumbers the layers; a save that did not happen leaves them as they were.
    const LayerNumbering numbering = LayerNumbering::Of(*context.layers);
    context.template_type = NewTemplateType(context.layers->HasFullScreenVideo() != 0 ? 12 : 1);
    if (!SaveTemplateWithThumbnail(*context.layers, context.template_path))
    {
        numbering.Restore();
        context.template_type = oldType;
        context.GetPrompts().Notice(GetString(106));
        return false;
    }
    context.MarkSaved();
    NoteRecentTemplate(context.template_path);
    TellMainFrame(context);
    return true;
}

bool SaveTemplateAs(CEditorContext& context)
{
    if (context.mode != ModeTemplateDesign || !context.layers)
        return false;
    const QString path =
        context.GetPrompts().ChooseFileToSave(ReadRecentBrowse(), SuggestedFileName(context));
    if (path.isEmpty())
        return false;
    WriteRecentBrowse(FolderOfPath(path));
    if (GetPathKind(path) == PathKind::File && !context.GetPrompts().Confirm(GetString(32)))
        return false;
    const QString oldPath = context.template_path;
    context.template_path = path;
    if (!SaveTemplate(context))
    {
        context.template_path = oldPath;
        return false;
    }
    return true;
}
