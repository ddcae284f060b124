#include "PaneloraTool.h"

#include "TemplateJson.h"
#include "editor/CEditorContext.h"
#include "editor/ScreenSize.h"
#include "editor/Settings.h"
#include "model/CObjectLayerList.h"
#include "strings/CStringRSCHelper.h"
#include "templatefile/CXmlParser.h"
#include "templatefile/FilePath.h"
#include "templatefile/TemplateFile.h"
#include "templatefile/TemplateThumbnail.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QRegularExpression>

#include <functional>
#include <map>

namespace
{
const char kFailedToOpen[] = "Failed to open Template.";

struct Command
{
    const char* synopsis;
    int minimumFiles;
    int maximumFiles; // -1: any number
    std::function<int(const QStringList& files, QIODevice& out, QIODevice& err)> run;
};

void Say(QIODevice& device, const QString& line)
{
    // A path in the line is written with its own bytes.
    device.write(FilePathToBytes(line + u'\n'));
}

int OpenOrComplain(const QString& path, QIODevice& err)
{
    if (OpenTemplateFile(path))
        return ToolSuccess;
    Say(err, path + QStringLiteral(": ") + QLatin1String(kFailedToOpen));
    return ToolFileFailed;
}

int RunInfo(const QStringList& files, QIODevice& out, QIODevice& err)
{
    if (const int failed = OpenOrComplain(files[0], err))
        return failed;
    out.write(QJsonDocument(TemplateToJson()).toJson(QJsonDocument::Indented));
    return ToolSuccess;
}

int RunNormalize(const QStringList& files, QIODevice&, QIODevice& err)
{
    if (const int failed = OpenOrComplain(files[0], err))
        return failed;
    if (!WriteTemplateFile(files[1]))
    {
        Say(err, files[1] + QStringLiteral(": could not be written."));
        return ToolFileFailed;
    }
    return ToolSuccess;
}

int RunXml(const QStringList& files, QIODevice& out, QIODevice& err)
{
    CXmlParser parser;
    if (LoadXmlFile(parser, files[0]) == 0)
    {
        Say(err, files[0] + QStringLiteral(": ") + QLatin1String(kFailedToOpen));
        return ToolFileFailed;
    }
    out.write(XmlTreeToJson(parser.Root()));
    return ToolSuccess;
}

int RunThumbnail(const QStringList& files, QIODevice&, QIODevice& err)
{
    if (const int failed = OpenOrComplain(files[0], err))
        return failed;
    if (!SaveThumbnailImage(RenderTemplateThumbnail(*GetEditorContext().layers), files[1]))
    {
        Say(err, files[1] + QStringLiteral(": could not be written."));
        return ToolFileFailed;
    }
    return ToolSuccess;
}

int RunCheck(const QStringList& files, QIODevice& out, QIODevice&)
{
    int result = ToolSuccess;
    for (const QString& file : files)
    {
        if (OpenTemplateFile(file))
        {
            Say(out, QStringLiteral("%1: ok, %2 layers")
                         .arg(file)
                         .arg(GetEditorContext().layers->GetCount()));
        }
        else
        {
            Say(out, file + QStringLiteral(": ") + QLatin1String(kFailedToOpen));
            result = ToolFileFailed;
        }
    }
    return result;
}

const std::map<QString, Command>& Commands()
{
    static const std::map<QString, Command> commands{
        {QStringLiteral("info"), {"info FILE", 1, 1, RunInfo}},
        {QStringLiteral("normalize"), {"normalize IN OUT", 2, 2, RunNormalize}},
        {QStringLiteral("xml"), {"xml FILE", 1, 1, RunXml}},
        {QStringLiteral("check"), {"check FILE...", 1, -1, RunCheck}},
        {QStringLiteral("thumbnail"), {"thumbnail IN OUT.png", 2, 2, RunThumbnail}},
    };
    return commands;
}

QString CommandSummary()
{
    QString summary = QStringLiteral("Commands:\n");
    for (const auto& [name, command] : Commands())
        summary += QStringLiteral("  ") + QLatin1String(command.synopsis) + u'\n';
    return summary;
}

int UsageError(QIODevice& err, const QString& message)
{
    Say(err, QStringLiteral("panelora-tool: ") + message);
    Say(err, QStringLiteral("Try 'panelora-tool --help'."));
    return ToolUsageError;
}
} // namespace

int RunPaneloraTool(const QStringList& arguments, QIODevice& out, QIODevice& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks, inspects, normalizes and renders Panelora templates (.tmplt)."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption screenOption(
        QStringLiteral("screen"),
        QStringLiteral("Screen size behind the canvas size (default 1920x1080)."),
        QStringLiteral("WxH"), QStringLiteral("1920x1080"));
    const QCommandLineOption languageOption(
        QStringLiteral("lang"),
        QStringLiteral("Language of layer names: 100 Korean, 101 English, 103 Japanese, 104 "
                       "Chinese menu choice (default: the editor's stored language)."),
        QStringLiteral("CODE"));
    parser.addOption(screenOption);
    parser.addOption(languageOption);
    parser.addPositionalArgument(QStringLiteral("command"), CommandSummary(),
                                 QStringLiteral("COMMAND [FILE...]"));

    if (!parser.parse(arguments))
        return UsageError(err, parser.errorText());
    if (parser.isSet(helpOption))
    {
        out.write(parser.helpText().toUtf8());
        return ToolSuccess;
    }

    const QRegularExpression sizePattern(QStringLiteral("^([1-9][0-9]{0,5})x([1-9][0-9]{0,5})$"));
    const QRegularExpressionMatch size = sizePattern.match(parser.value(screenOption));
    if (!size.hasMatch())
        return UsageError(err, QStringLiteral("--screen takes a size such as 1920x1080."));
    SetScreenSizeOverride(QSize(size.captured(1).toInt(), size.captured(2).toInt()));

    std::int32_t language = ReadLanguageSetting();
    if (parser.isSet(languageOption))
    {
        const QString code = parser.value(languageOption);
        if (code != u"100" && code != u"101" && code != u"103" && code != u"104")
            return UsageError(err, QStringLiteral("--lang takes 100, 101, 103 or 104."));
        language = code.toInt();
    }
    CStringRSCHelper::Instance().SetLanguage(language);
    GetEditorContext().language = language;
    GetEditorContext().ComputeCanvasSize();

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return UsageError(err, QStringLiteral("no command given.\n") + CommandSummary());
    const QString name = positional.takeFirst();
    const auto found = Commands().find(name);
    if (found == Commands().end())
        return UsageError(err, QStringLiteral("unknown command '%1'.").arg(name));
    const Command& command = found->second;
    const int count = static_cast<int>(positional.size());
    if (count < command.minimumFiles || (command.maximumFiles >= 0 && count > command.maximumFiles))
        return UsageError(err, QStringLiteral("usage: panelora-tool ") +
                                   QLatin1String(command.synopsis));
    return command.run(positional, out, err);
}
