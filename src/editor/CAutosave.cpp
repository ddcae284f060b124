#include "CAutosave.h"

#include "CEditorContext.h"
#include "DataFolders.h"
#include "TemplateCommands.h"
#include "commands/LayerSnapshot.h"
#include "model/CObjectLayerList.h"
#include "templatefile/CXmlParser.h"
#include "templatefile/TemplateFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>

namespace
{
constexpr int kRecordFormat = 1;

bool WriteRecord(const QString& path, const QJsonObject& record)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(record).toJson()) >= 0 &&
           file.commit();
}
} // namespace

QString CAutosave::DefaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Panelora/recovery-") + CurrentUserName();
}

CAutosave::CAutosave(CEditorContext& context, QString folder, AutosaveTiming timing)
    : m_context(context), m_folder(std::move(folder))
{
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(timing.quietMs);
    m_longest.setSingleShot(true);
    m_longest.setInterval(timing.longestMs);
    connect(&m_quiet, &QTimer::timeout, this, &CAutosave::WriteNow);
    connect(&m_longest, &QTimer::timeout, this, &CAutosave::WriteNow);
}

QString CAutosave::TemplateFile() const
{
    return m_folder + QStringLiteral("/template.tmplt");
}

QString CAutosave::RecordFile() const
{
    return m_folder + QStringLiteral("/recovery.json");
}

QString CAutosave::SetAsideFile() const
{
    return m_folder + QStringLiteral("/set-aside.tmplt");
}

void CAutosave::TemplateChanged()
{
    if (m_context.modified == 0)
    {
        WriteNow();
        return;
    }
    // A few seconds after the last change, and not later than the longest wait since the first
    // change that was not copied yet.
    m_quiet.start();
    if (!m_longest.isActive())
        m_longest.start();
}

void CAutosave::WriteNow()
{
    m_quiet.stop();
    m_longest.stop();
    if (m_context.modified == 0 || !m_context.layers)
    {
        Discard();
        return;
    }
    if (!QDir().mkpath(m_folder))
        return;
    // Writing renumbers the layers; the template itself must not change for a copy.
    const LayerNumbering numbering = LayerNumbering::Of(*m_context.layers);
    const bool written = WriteTemplateFile(TemplateFile());
    numbering.Restore();
    if (!written)
        return;
    QJsonObject record;
    record[QStringLiteral("format")] = kRecordFormat;
    record[QStringLiteral("user")] = CurrentUserName();
    record[QStringLiteral("process")] = QCoreApplication::applicationPid();
    record[QStringLiteral("original_path")] = m_context.template_path;
    record[QStringLiteral("title")] = m_context.template_title;
    record[QStringLiteral("saved_at")] =
        QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    WriteRecord(RecordFile(), record);
}

void CAutosave::Discard()
{
    m_quiet.stop();
    m_longest.stop();
    // The record first: without it, a copy left half removed is never offered.
    QFile::remove(RecordFile());
    QFile::remove(TemplateFile());
}

std::optional<CAutosave::Recovery> CAutosave::Find(bool* damaged) const
{
    if (damaged != nullptr)
        *damaged = false;
    QFile file(RecordFile());
    if (!file.exists())
        return std::nullopt;
    const auto broken = [damaged]() -> std::optional<Recovery>
    {
        if (damaged != nullptr)
            *damaged = true;
        return std::nullopt;
    };
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024)
        return broken();
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    const QJsonObject record = document.object();
    if (!document.isObject() || record.value(QStringLiteral("format")).toInt() != kRecordFormat)
        return broken();
    // Another user's copy is never taken for this user's.
    if (record.value(QStringLiteral("user")).toString() != CurrentUserName())
        return std::nullopt;
    CXmlParser parser;
    if (LoadXmlFile(parser, TemplateFile()) == 0 || parser.Root().name != u"Panelora")
        return broken();
    return Recovery{record.value(QStringLiteral("original_path")).toString(),
                    record.value(QStringLiteral("title")).toString(),
                    QDateTime::fromString(record.value(QStringLiteral("saved_at")).toString(),
                                          Qt::ISODateWithMs)};
}

bool CAutosave::Restore(const Recovery& recovery)
{
    return OpenRecoveredTemplate(m_context, TemplateFile(), recovery.originalPath);
}

void CAutosave::SetAside()
{
    QFile::remove(RecordFile());
    QFile::remove(SetAsideFile());
    if (!QFile::rename(TemplateFile(), SetAsideFile()))
        QFile::remove(TemplateFile());
}
