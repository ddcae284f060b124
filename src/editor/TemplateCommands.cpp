#include "TemplateCommands.h"

#include "CEditorContext.h"
#include "DataFolders.h"
#include "EditorWindows.h"
#include "PaneOperations.h"
#include "Prompts.h"
#include "ScreenSize.h"
#include "Settings.h"
#include "document/TemplateDocument.h"
#include "model/CObjectLayerList.h"
#include "strings/CStringRSCHelper.h"
#include "templatefile/FilePath.h"
#include "templatefile/TemplateFile.h"
#include "templatefile/TemplateThumbnail.h"

namespace
{
// A fresh identifier ending in `suffix` (01, or 12 with a full-screen Video).
std::int32_t NewTemplateType(TemplateDocument& document, std::int32_t suffix)
{
    return (document.Random().Next() % 999000 + 1000) * 100 + suffix;
}

void TellMainFrame(const CEditorContext& context)
{
    if (context.main_frame != nullptr)
        context.main_frame->TemplateStateChanged();
}

// The template just made or read is the open one now: the canvas follows a new size and every
// pane shows.
void PresentTemplate(CEditorContext& context, std::int32_t oldWidth, std::int32_t oldHeight)
{
    const TemplateDocument& document = *context.document;
    if ((document.template_width != oldWidth || document.template_height != oldHeight) &&
        context.template_view != nullptr)
        context.template_view->LayoutCanvasFrame();
    ShowAllPanes(context);
    context.template_open = 1;
    TellMainFrame(context);
}

QString SuggestedFileName(const CEditorContext& context)
{
    // A title may be of any length; a file name is not.
    const QString title = context.document->template_title.left(kShownTextLimit);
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
    if (!context.document || context.document->modified() == 0)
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
    if (context.mode != ModeTemplateDesign || !context.document || !AskToSave(context))
        return;
    TemplateDocument& document = *context.document;
    const std::int32_t oldWidth = document.template_width;
    const std::int32_t oldHeight = document.template_height;
    NewTemplateForm form;
    form.name = GetString(1);
    if (!context.GetPrompts().NewTemplate(form))
        return;

    context.CancelGestures();
    document.ClearUndo();
    document.layers->RemoveAll();
    document.template_title = form.name;
    document.SetTemplateSize(form.width, form.height);
    document.template_type = NewTemplateType(document, 1);
    document.template_group = 1000;
    document.template_path.clear();
    // The canvas is made for the screen as it is now.
    document.SetScreen(PrimaryScreenSize());
    document.ComputeCanvasSize();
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
// path); on failure nothing changes.
bool LoadTemplate(CEditorContext& context, const QString& path)
{
    if (context.mode != ModeTemplateDesign || !context.document)
        return false;
    context.CancelGestures();
    TemplateDocument& document = *context.document;
    TemplateDocument fresh(PrimaryScreenSize());
    if (!OpenTemplateFile(fresh, path))
        return false;
    const std::int32_t oldWidth = document.template_width;
    const std::int32_t oldHeight = document.template_height;
    // The old template's steps refer to its layers, which go now.
    document.ClearUndo();
    // Sequence numbers from a file may repeat or leave gaps; the order they give is kept.
    fresh.layers->Renumber();
    fresh.template_path = path;
    document.SetScreen(fresh.Screen());
    document.SwapContents(fresh);
    PresentTemplate(context, oldWidth, oldHeight);
    return true;
}
} // namespace

bool OpenTemplateAt(CEditorContext& context, const QString& path)
{
    if (context.mode != ModeTemplateDesign || !context.document)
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
    TemplateDocument& document = *context.document;
    document.template_path = originalPath;
    document.HeaderWritten();
    // Its changes were never saved: it stays modified until it is.
    document.MarkUnsaved();
    TellMainFrame(context);
    return true;
}

bool SaveTemplate(CEditorContext& context)
{
    if (context.mode != ModeTemplateDesign || !context.document)
        return false;
    TemplateDocument& document = *context.document;
    // A path that is not UTF-8 can be read but not replaced safely: the user names another.
    if (document.template_path.isEmpty() || HasRawPathBytes(document.template_path))
        return SaveTemplateAs(context);
    const std::int32_t oldType = document.template_type;
    document.template_type =
        NewTemplateType(document, document.layers->HasFullScreenVideo() != 0 ? 12 : 1);
    if (!SaveTemplateWithThumbnail(document, *document.layers, document.template_path,
                                   context.Thumbnails()))
    {
        document.template_type = oldType;
        context.GetPrompts().Notice(GetString(106));
        return false;
    }
    // The editor numbers its layers as the file does from now on.
    document.ChangeStructure([&document] { document.layers->Renumber(); });
    document.MarkSaved();
    NoteRecentTemplate(document.template_path);
    TellMainFrame(context);
    return true;
}

bool SaveTemplateAs(CEditorContext& context)
{
    if (context.mode != ModeTemplateDesign || !context.document)
        return false;
    TemplateDocument& document = *context.document;
    const QString path =
        context.GetPrompts().ChooseFileToSave(ReadRecentBrowse(), SuggestedFileName(context));
    if (path.isEmpty())
        return false;
    WriteRecentBrowse(FolderOfPath(path));
    if (GetPathKind(path) == PathKind::File && !context.GetPrompts().Confirm(GetString(32)))
        return false;
    const QString oldPath = document.template_path;
    document.template_path = path;
    if (!SaveTemplate(context))
    {
        document.template_path = oldPath;
        return false;
    }
    document.HeaderWritten();
    return true;
}
