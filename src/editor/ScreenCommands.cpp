/*
 * Carries out the Screen Size and Export Image commands on the open template. Both check
 * CanWorkOnTemplate, ask through the context's popups and return false at the first refusal: a
 * cancelled popup, an unchanged size, an unknown suffix, a declined overwrite or a failed write.
 */
#include "ScreenCommands.h"

#include "CEditorContext.h"
#include "DataFolders.h"
#include "Prompts.h"
#include "Settings.h"
#include "TemplateCommands.h"
#include "commands/ScreenSizeCommand.h"
#include "document/TemplateDocument.h"
#include "strings/CStringRSCHelper.h"
#include "templatefile/FilePath.h"
#include "templatefile/TemplateImageExport.h"

namespace
{
bool CanWorkOnTemplate(const CEditorContext& context)
{
    return context.mode == ModeTemplateDesign && context.document && context.template_open != 0;
}

// The picture is named after the template: its title when that can be a file name.
QString SuggestedImageName(const TemplateDocument& document)
{
    const QString title = document.template_title.left(kShownTextLimit);
    // The title is cut to kShownTextLimit first; an empty title, or one holding a character
    // HasInvalidFileNameChar rejects such as "A/B", falls back to resource string 1, while "Menu"
    // gives "Menu.png".
    const QString name = title.isEmpty() || HasInvalidFileNameChar(title) ? GetString(1) : title;
    return name + QStringLiteral(".png");
}
} // namespace

bool ChangeScreenSize(CEditorContext& context)
{
    if (!CanWorkOnTemplate(context))
        return false;
    TemplateDocument& document = *context.document;
    ScreenSizeForm form;
    form.width = document.template_width;
    form.height = document.template_height;
    if (!context.GetPrompts().ChooseScreenSize(form))
        return false;
    const QSize size(form.width, form.height);
    // Only the size is compared: OK with the same width and height but another fit pushes no step
    // and returns false.
    if (size == QSize(document.template_width, document.template_height))
        return false;
    // Views drop their gestures before the step changes the template under them.
    context.CancelGestures();
    document.Push(std::make_unique<ScreenSizeCommand>(document, size, form.fit));
    return true;
}

bool ExportImage(CEditorContext& context)
{
    if (!CanWorkOnTemplate(context))
        return false;
    TemplateDocument& document = *context.document;
    // Beside the template once it has a file; otherwise where templates were last chosen.
    const QString folder = document.template_path.isEmpty() ? ReadRecentBrowse()
                                                            : FolderOfPath(document.template_path);
    const QString path =
        context.GetPrompts().ChooseImageToExport(folder, SuggestedImageName(document));
    if (path.isEmpty())
        return false;
    // A path whose suffix names no export format is refused before any file is touched.
    if (ExportFormatOfPath(path).isEmpty())
    {
        context.GetPrompts().Notice(GetString(178));
        return false;
    }
    if (GetPathKind(path) == PathKind::File && !context.GetPrompts().Confirm(GetString(32)))
        return false;
    if (!ExportTemplateImage(document, *document.layers, context.layer_alpha, path))
    {
        context.GetPrompts().Notice(GetString(177));
        return false;
    }
    return true;
}
