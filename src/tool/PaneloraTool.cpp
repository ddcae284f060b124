/*
 * Runs the command-line tool. RunPaneloraTool checks the options into a ToolSettings, finds the
 * command by name in a fixed table and hands the positional files to RunAll. RunAll cuts the files
 * into units of filesPerWork and runs each unit's work function on a thread pool. Every unit opens
 * its own TemplateDocument and gathers its printed lines in a FileResult, so nothing is written
 * while threads run. The results are then printed in file order, and the exit code is the highest
 * code of any unit. The sheet command instead receives all files and both devices through its
 * WholeRun.
 */
#include "PaneloraTool.h"

#include "ContactSheet.h"
#include "TemplateJson.h"
#include "document/TemplateDocument.h"
#include "editor/Settings.h"
#include "model/CObjectLayerList.h"
#include "render/CGdipTextHelper2.h"
#include "render/TemplatePicture.h"
#include "strings/CStringRSCHelper.h"
#include "templatefile/CXmlParser.h"
#include "templatefile/FilePath.h"
#include "templatefile/TemplateFile.h"
#include "templatefile/TemplateImageExport.h"
#include "templatefile/TemplateThumbnail.h"

#include <QCommandLineParser>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace
{
// Shared by the failure lines of every command so that they read the same.
const char kFailedToOpen[] = "Failed to open Template.";

// What every file's work shares, read only: the screen behind the canvas, the thumbnails' image
// format, the layer opacity of pictures and render's picture size (a fixed size, or a scale of
// the template's own; neither: its own size).
struct ToolSettings
{
    QSize screen;
    QByteArray imageFormat;
    // This default is replaced by the stored layer alpha before any work runs.
    std::int32_t opacity = 50;
    QSize pictureSize;
    double pictureScale = 0.0;
};

// What one file's work printed and how it ended.
struct FileResult
{
    int code = ToolSuccess;
    QByteArray out;
    QByteArray err;
};

// The lines a result carries; a path in a line is written with its own bytes.
void Say(QByteArray& to, const QString& line)
{
    to += FilePathToBytes(line + u'\n');
}

void Say(QIODevice& device, const QString& line)
{
    // The line is written to the device in one piece.
    QByteArray bytes;
    Say(bytes, line);
    device.write(bytes);
}

// One unit of work on one file (or one input and its output), with a template document of its
// own.
using FileWork = std::function<FileResult(const QStringList& files, const ToolSettings& settings)>;
// A command that runs its files itself (the contact sheet: many inputs, one output).
using WholeRun = std::function<int(const QStringList& files, const ToolSettings& settings, int jobs,
                                   QIODevice& out, QIODevice& err)>;

struct Command
{
    const char* synopsis;
    int minimumFiles;
    int maximumFiles; // -1: any number
    // How many of the files one unit of work takes: 1 (each file), 2 (each input and output).
    int filesPerWork;
    FileWork work;
    // Set only for commands that handle all their files at once; RunAll then ignores work and
    // filesPerWork.
    WholeRun whole = nullptr;
};

// `units` calls of `run` (0 to units - 1) on up to `jobs` threads at once.
void RunUnits(qsizetype units, int jobs, const std::function<void(qsizetype)>& run)
{
    // With one job, or at most one unit, the work runs on the calling thread without a pool.
    if (jobs <= 1 || units <= 1)
    {
        for (qsizetype unit = 0; unit < units; ++unit)
            run(unit);
        return;
    }
    // The pool is local, and waitForDone blocks until each task ends, so no task's reference to
    // run outlives it. Each unit writes only its own slot of vectors sized beforehand, so the
    // tasks share no growing storage.
    QThreadPool pool;
    pool.setMaxThreadCount(jobs);
    for (qsizetype unit = 0; unit < units; ++unit)
        pool.start([&run, unit] { run(unit); });
    pool.waitForDone();
}

bool OpenOrComplain(TemplateDocument& document, const QString& path, FileResult& result)
{
    if (OpenTemplateFile(document, path))
        return true;
    // The failure goes to err and the code is set to failed; the caller stops when this returns
    // false.
    Say(result.err, path + QStringLiteral(": ") + QLatin1String(kFailedToOpen));
    result.code = ToolFileFailed;
    return false;
}

FileResult Info(const QStringList& files, const ToolSettings& settings)
{
    FileResult result;
    TemplateDocument document(settings.screen);
    if (OpenOrComplain(document, files[0], result))
        result.out = QJsonDocument(TemplateToJson(document)).toJson(QJsonDocument::Indented);
    return result;
}

FileResult Normalize(const QStringList& files, const ToolSettings& settings)
{
    FileResult result;
    TemplateDocument document(settings.screen);
    if (!OpenOrComplain(document, files[0], result))
        return result;
    // Reading and writing back rewrites the template in the writer's layout, with items renumbered
    // and the title escaped anew.
    if (!WriteTemplateFile(files[1], document, *document.layers))
    {
        Say(result.err, files[1] + QStringLiteral(": could not be written."));
        result.code = ToolFileFailed;
    }
    return result;
}

FileResult Xml(const QStringList& files, const ToolSettings&)
{
    FileResult result;
    CXmlParser parser;
    // LoadXmlFile reports failure as 0. The tree is dumped as JSON without being read as a
    // template.
    if (LoadXmlFile(parser, files[0]) == 0)
    {
        Say(result.err, files[0] + QStringLiteral(": ") + QLatin1String(kFailedToOpen));
        result.code = ToolFileFailed;
        return result;
    }
    result.out = XmlTreeToJson(parser.Root());
    return result;
}

FileResult Thumbnail(const QStringList& files, const ToolSettings& settings)
{
    FileResult result;
    TemplateDocument document(settings.screen);
    if (!OpenOrComplain(document, files[0], result))
        return result;
    // A label helper of this work's own: helpers keep the font they last sized.
    CGdipTextHelper2 label;
    label.SetFont(16.0f, 0);
    // An empty image format, when neither a PNG nor a BMP writer exists, makes SaveThumbnailImage
    // fail, and this is reported as a write failure.
    if (!SaveThumbnailImage(RenderTemplateThumbnail(*document.layers, &label), files[1],
                            settings.imageFormat))
    {
        Say(result.err, files[1] + QStringLiteral(": could not be written."));
        result.code = ToolFileFailed;
    }
    return result;
}

// The size render draws a template of `own` at: the fixed size, the scaled one (each side rounded
// and at least 1), or its own.
QSize PictureSizeFor(QSize own, const ToolSettings& settings)
{
    // A fixed size wins over a scale. A scale of 0 means no scale was given, so the template's own
    // size is kept.
    if (!settings.pictureSize.isEmpty())
        return settings.pictureSize;
    if (settings.pictureScale <= 0.0)
        return own;
    const auto scaled = [&settings](int side)
    {
        const double value = std::round(side * settings.pictureScale);
        // A side past kMaxPictureDimension becomes one more than it, so Render refuses it and
        // shows the scaled size in its message; 1920x1080 at scale 10 gives a width of 19200 and
        // is refused. Small results are kept at 1 or more, so 3 at 0.1 rounds to 0 and becomes 1.
        return value > kMaxPictureDimension ? kMaxPictureDimension + 1
                                            : std::max(1, static_cast<int>(value));
    };
    return QSize(scaled(own.width()), scaled(own.height()));
}

FileResult Render(const QStringList& files, const ToolSettings& settings)
{
    FileResult result;
    TemplateDocument document(settings.screen);
    if (!OpenOrComplain(document, files[0], result))
        return result;
    const QSize size = PictureSizeFor(TemplatePictureSize(document), settings);
    // Checked before the export, so an oversized scale fails with this message rather than during
    // the export.
    if (size.width() > kMaxPictureDimension || size.height() > kMaxPictureDimension)
    {
        Say(result.err, QStringLiteral("%1: a picture of %2 x %3 is larger than %4 pixels a side.")
                            .arg(files[0])
                            .arg(size.width())
                            .arg(size.height())
                            .arg(kMaxPictureDimension));
        result.code = ToolFileFailed;
        return result;
    }
    if (!ExportTemplateImage(document, *document.layers, settings.opacity, files[1], size))
    {
        Say(result.err, files[1] + QStringLiteral(": could not be written."));
        result.code = ToolFileFailed;
    }
    return result;
}

// The contact sheet: every template's cell drawn and compressed on the threads, in the order of
// the files; then the pages written at once. A file that cannot be read keeps its cell, with the
// failure shown, and its error line.
int Sheet(const QStringList& files, const ToolSettings& settings, int jobs, QIODevice&,
          QIODevice& err)
{
    // The first file is the PDF; the command's minimum of two files leaves at least one input.
    const QString output = files.constFirst();
    const QStringList inputs = files.mid(1);
    std::vector<PdfImage> cells(static_cast<std::size_t>(inputs.size()));
    std::vector<FileResult> results(static_cast<std::size_t>(inputs.size()));
    RunUnits(inputs.size(), jobs,
             [&](qsizetype unit)
             {
                 const auto at = static_cast<std::size_t>(unit);
                 const QString& path = inputs[unit];
                 TemplateDocument document(settings.screen);
                 // Each thread opens its own document. A file that fails still gets a cell, drawn
                 // from a null document.
                 const bool read = OpenOrComplain(document, path, results[at]);
                 cells[at] = MakePdfImage(
                     RenderSheetCell(path, read ? &document : nullptr, settings.opacity));
             });
    int code = ToolSuccess;
    // Error lines come out in input order, after every unit has finished.
    for (const FileResult& result : results)
    {
        err.write(result.err);
        code = std::max(code, result.code);
    }
    // The PDF is written even when some inputs failed, so their cells show the failure.
    if (!WritePdfImagePages(output, cells, LayOutSheet(static_cast<int>(inputs.size())),
                            QStringLiteral("Panelora templates")))
    {
        Say(err, output + QStringLiteral(": could not be written."));
        code = ToolFileFailed;
    }
    return code;
}

FileResult Check(const QStringList& files, const ToolSettings& settings)
{
    FileResult result;
    TemplateDocument document(settings.screen);
    if (OpenTemplateFile(document, files[0]))
    {
        // Unlike the other commands, both the ok line and the failure line go to out, so the
        // output lists every file; the code still marks the failure.
        Say(result.out,
            QStringLiteral("%1: ok, %2 layers").arg(files[0]).arg(document.layers->GetCount()));
    }
    else
    {
        Say(result.out, files[0] + QStringLiteral(": ") + QLatin1String(kFailedToOpen));
        result.code = ToolFileFailed;
    }
    return result;
}

const std::map<QString, Command>& Commands()
{
    // A std::map, so CommandSummary lists the commands in alphabetical order. Normalize, thumbnail
    // and render take pairs, and sheet has no work function but runs through whole.
    static const std::map<QString, Command> commands{
        {QStringLiteral("info"), {"info FILE...", 1, -1, 1, Info}},
        {QStringLiteral("normalize"), {"normalize IN OUT [IN OUT]...", 2, -1, 2, Normalize}},
        {QStringLiteral("xml"), {"xml FILE", 1, 1, 1, Xml}},
        {QStringLiteral("check"), {"check FILE...", 1, -1, 1, Check}},
        {QStringLiteral("thumbnail"),
         {"thumbnail IN OUT.png [IN OUT.png]...", 2, -1, 2, Thumbnail}},
        {QStringLiteral("render"),
         {"render IN OUT [IN OUT]... [--size WxH | --scale S]", 2, -1, 2, Render}},
        {QStringLiteral("sheet"), {"sheet OUT.pdf FILE...", 2, -1, 1, nullptr, Sheet}},
    };
    return commands;
}

// Every unit of work of a command on up to `jobs` threads, each with its own documents; the
// results are printed in the order of the files, as one by one would print them.
int RunAll(const Command& command, const QStringList& files, const ToolSettings& settings, int jobs,
           QIODevice& out, QIODevice& err)
{
    if (command.whole)
        return command.whole(files, settings, jobs, out, err);
    // Earlier checks make the count a multiple of filesPerWork, so no file is left over; with
    // pairs, unit 2 gets files 4 and 5.
    const qsizetype units = files.size() / command.filesPerWork;
    std::vector<FileResult> results(static_cast<std::size_t>(units));
    RunUnits(units, jobs,
             [&](qsizetype unit)
             {
                 results[static_cast<std::size_t>(unit)] = command.work(
                     files.mid(unit * command.filesPerWork, command.filesPerWork), settings);
             });
    int code = ToolSuccess;
    for (const FileResult& result : results)
    {
        out.write(result.out);
        err.write(result.err);
        // The highest code wins, whatever order the files failed in.
        code = std::max(code, result.code);
    }
    return code;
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
    // Both lines go to err, and the usage code is returned without running anything.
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
    const QCommandLineOption jobsOption(
        QStringLiteral("jobs"),
        QStringLiteral("Files worked on at once (default: one per core); the output is the same."),
        QStringLiteral("N"));
    const QCommandLineOption sizeOption(
        QStringLiteral("size"),
        QStringLiteral("render: the picture's size in pixels, each side 1 to 16384 (default: the "
                       "template's own size)."),
        QStringLiteral("WxH"));
    const QCommandLineOption scaleOption(
        QStringLiteral("scale"),
        QStringLiteral("render: the picture's size as a factor of the template's (0.5 is half, 2 "
                       "twice), each side rounded and at most 16384."),
        QStringLiteral("S"));
    parser.addOption(screenOption);
    parser.addOption(languageOption);
    parser.addOption(jobsOption);
    parser.addOption(sizeOption);
    parser.addOption(scaleOption);
    parser.addPositionalArgument(QStringLiteral("command"), CommandSummary(),
                                 QStringLiteral("COMMAND [FILE...]"));

    // parse is used rather than process, so errors are reported through err and the function
    // returns instead of exiting.
    if (!parser.parse(arguments))
        return UsageError(err, parser.errorText());
    if (parser.isSet(helpOption))
    {
        out.write(parser.helpText().toUtf8());
        return ToolSuccess;
    }

    // Each side is one to six digits with no leading zero, so its value is 1 to 999999 and toInt
    // cannot overflow.
    const QRegularExpression sizePattern(QStringLiteral("^([1-9][0-9]{0,5})x([1-9][0-9]{0,5})$"));
    const QRegularExpressionMatch size = sizePattern.match(parser.value(screenOption));
    if (!size.hasMatch())
        return UsageError(err, QStringLiteral("--screen takes a size such as 1920x1080."));
    ToolSettings settings;
    settings.screen = QSize(size.captured(1).toInt(), size.captured(2).toInt());
    // PNG is used when a writer for it exists, otherwise BMP; if neither exists, the format stays
    // empty.
    settings.imageFormat = FindImageWriterFormat("image/png");
    if (settings.imageFormat.isEmpty())
        settings.imageFormat = FindImageWriterFormat("image/bmp");
    settings.opacity = ReadLayerAlpha();
    // Giving both options is refused before either value is read.
    if (parser.isSet(sizeOption) && parser.isSet(scaleOption))
        return UsageError(err, QStringLiteral("--size and --scale cannot be given together."));
    if (parser.isSet(sizeOption))
    {
        const QRegularExpressionMatch picture = sizePattern.match(parser.value(sizeOption));
        // The pattern alone allows sides up to 999999; the extra checks hold each side to
        // kMaxPictureDimension.
        if (!picture.hasMatch() || picture.captured(1).toInt() > kMaxPictureDimension ||
            picture.captured(2).toInt() > kMaxPictureDimension)
            return UsageError(err, QStringLiteral("--size takes a size such as 3840x2160, each "
                                                  "side from 1 to 16384."));
        settings.pictureSize = QSize(picture.captured(1).toInt(), picture.captured(2).toInt());
    }
    if (parser.isSet(scaleOption))
    {
        bool number = false;
        settings.pictureScale = parser.value(scaleOption).toDouble(&number);
        if (!number || !std::isfinite(settings.pictureScale) || settings.pictureScale <= 0.0)
            return UsageError(err, QStringLiteral("--scale takes a number above 0, such as 0.5."));
    }

    int jobs = QThread::idealThreadCount();
    if (parser.isSet(jobsOption))
    {
        bool number = false;
        jobs = parser.value(jobsOption).toInt(&number);
        // Without --jobs, one job per core as Qt reports it is used; the output stays in file
        // order however many jobs run.
        if (!number || jobs < 1 || jobs > 1024)
            return UsageError(err, QStringLiteral("--jobs takes a number from 1 to 1024."));
    }

    std::int32_t language = ReadLanguageSetting();
    if (parser.isSet(languageOption))
    {
        const QString code = parser.value(languageOption);
        // Only the four listed codes are accepted. The value is compared as text, so "0101" is
        // refused.
        if (code != u"100" && code != u"101" && code != u"103" && code != u"104")
            return UsageError(err, QStringLiteral("--lang takes 100, 101, 103 or 104."));
        language = code.toInt();
    }
    // The language is set before any work, since the string helper is one shared instance for the
    // whole run.
    CStringRSCHelper::Instance().SetLanguage(language);
    // Fonts are registered once, here, before any work draws.
    EnsureTahomaFont();

    QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        return UsageError(err, QStringLiteral("no command given.\n") + CommandSummary());
    // The command's name is taken off, so positional holds only the files the command counts.
    const QString name = positional.takeFirst();
    const auto found = Commands().find(name);
    if (found == Commands().end())
        return UsageError(err, QStringLiteral("unknown command '%1'.").arg(name));
    const Command& command = found->second;
    const int count = static_cast<int>(positional.size());
    // Too few files, too many, or a count that does not split into whole units all print the
    // command's synopsis.
    if (count < command.minimumFiles ||
        (command.maximumFiles >= 0 && count > command.maximumFiles) ||
        count % command.filesPerWork != 0)
        return UsageError(err, QStringLiteral("usage: panelora-tool ") +
                                   QLatin1String(command.synopsis));
    // This is checked only now, because it depends on which command was named.
    if ((parser.isSet(sizeOption) || parser.isSet(scaleOption)) && name != u"render")
        return UsageError(err, QStringLiteral("--size and --scale belong to render."));
    if (name == u"render")
    {
        // Every second file, from index 1, is an output, and its extension must name an export
        // format.
        for (qsizetype i = 1; i < positional.size(); i += 2)
        {
            if (ExportFormatOfPath(positional[i]).isEmpty())
                return UsageError(err, positional[i] +
                                           QStringLiteral(": render writes .png, .jpg, .jpeg or "
                                                          ".webp pictures."));
        }
    }
    return RunAll(command, positional, settings, jobs, out, err);
}
