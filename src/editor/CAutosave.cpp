#include "CAutosave.h"

#include "CEditorContext.h"
#include "DataFolders.h"
#include "Settings.h"
#include "TemplateCommands.h"
#include "document/TemplateDocument.h"
#include "model/CObjectLayerList.h"
#include "templatefile/CXmlParser.h"
#include "templatefile/FilePath.h"
#include "templatefile/TemplateFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace
{
// Format 2 records prove their copy by its size and SHA-256; earlier ones cannot.
constexpr int kRecordFormat = 2;
constexpr qint64 kLongestRecord = 1024 * 1024;
// The copy the user chose not to keep, where it could not be removed (hex SHA-256).
const QString kDiscardedValue = QStringLiteral("DiscardedRecovery");
// A record place that is not a file, once reported.
const QString kReportedRecordValue = QStringLiteral("ReportedRecoveryRecord");

bool WriteRecord(const QString& path, const QJsonObject& record)
{
    QSaveFile file(path);
    const QByteArray bytes = QJsonDocument(record).toJson();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// The whole content of a regular file of at most `limit` bytes; none otherwise.
std::optional<QByteArray> ReadWhole(const QString& path, qint64 limit)
{
    QFile file;
    if (!OpenRegularFile(file, path) || file.size() > limit)
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        return std::nullopt;
    return bytes;
}

QByteArray HashOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// What names one left-behind copy: its record and its template together (hex SHA-256).
QByteArray FingerprintOf(const std::optional<QByteArray>& record,
                         const std::optional<QByteArray>& copy)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(record.value_or(QByteArray()));
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(copy.value_or(QByteArray()));
    return hash.result().toHex();
}

// True when the reader reads the copy whole: a Panelora document, closed, with every layer the
// record counts.
bool ReadsWhole(const QByteArray& bytes, qint64 layers)
{
    CXmlParser parser;
    if (LoadXmlBytes(parser, bytes) == 0 || parser.Root().name != u"Panelora" ||
        !QStringView(parser.Document()).trimmed().endsWith(u"</Panelora>"))
        return false;
    qint64 items = 0;
    for (const CXmlElement* child = parser.Root().FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement())
    {
        if (child->name == u"item")
            ++items;
    }
    return items == layers;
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
    if (!m_context.document || m_context.document->modified() == 0)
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
    if (!m_context.document || m_context.document->modified() == 0)
    {
        Discard();
        return;
    }
    if (!WriteCopy())
    {
        NoteFailure();
        return;
    }
    m_markedStale = false;
    if (m_failing)
    {
        m_failing = false;
        emit copyWorksAgain();
    }
}

bool CAutosave::WriteCopy()
{
    if (!QDir().mkpath(m_folder))
        return false;
    const TemplateDocument& document = *m_context.document;
    if (!WriteTemplateFile(TemplateFile(), document, *document.layers))
        return false;
    // The record proves the copy as it is on the disk.
    const std::optional<QByteArray> copy = ReadWhole(TemplateFile(), CXmlParser::kMaxFileSize);
    if (!copy)
        return false;
    QJsonObject record;
    record[QStringLiteral("format")] = kRecordFormat;
    record[QStringLiteral("user")] = CurrentUserName();
    record[QStringLiteral("process")] = QCoreApplication::applicationPid();
    // A path that is not UTF-8 cannot be kept in the record: the copy comes back untitled.
    record[QStringLiteral("original_path")] =
        HasRawPathBytes(document.template_path) ? QString() : document.template_path;
    record[QStringLiteral("title")] = document.template_title;
    record[QStringLiteral("saved_at")] =
        QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    record[QStringLiteral("size")] = static_cast<qint64>(copy->size());
    record[QStringLiteral("sha256")] = QString::fromLatin1(HashOf(*copy));
    record[QStringLiteral("layers")] = document.layers->GetCount();
    if (!WriteRecord(RecordFile(), record))
    {
        // The copy on the disk is newer than the record that would prove it: neither may be
        // offered.
        m_record = QJsonObject();
        RemoveCopy();
        return false;
    }
    m_record = record;
    return true;
}

void CAutosave::NoteFailure()
{
    MarkStale();
    if (!m_failing)
    {
        m_failing = true;
        emit copyFailed();
    }
    // Keeps trying at the usual pace, also when nothing changes any more.
    m_longest.start();
}

void CAutosave::MarkStale()
{
    if (m_markedStale)
        return;
    m_markedStale = true;
    if (m_record.isEmpty() || !QFileInfo::exists(RecordFile()))
        return;
    QJsonObject stale = m_record;
    stale[QStringLiteral("stale")] = true;
    stale[QStringLiteral("stale_since")] =
        QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    if (WriteRecord(RecordFile(), stale))
    {
        m_record = stale;
        return;
    }
    // Not even the mark can be written: an old copy must not pass for the last changes.
    m_record = QJsonObject();
    RemoveCopy();
}

void CAutosave::RemoveCopy()
{
    const QByteArray fingerprint =
        FingerprintOf(ReadWhole(RecordFile(), kLongestRecord),
                      ReadWhole(TemplateFile(), CXmlParser::kMaxFileSize));
    // The record first: without it, a copy left half removed is never offered.
    QFile::remove(RecordFile());
    if (QFileInfo::exists(RecordFile()))
        RememberDiscarded(fingerprint);
    QFile::remove(TemplateFile());
}

void CAutosave::RememberDiscarded(const QByteArray& fingerprint)
{
    // The folder keeps what it holds: the decision is remembered instead, so that this copy is
    // never offered again.
    WriteRegString(kDiscardedValue, QString::fromLatin1(fingerprint));
}

void CAutosave::Discard()
{
    m_quiet.stop();
    m_longest.stop();
    m_record = QJsonObject();
    RemoveCopy();
}

CAutosave::Finding CAutosave::Find()
{
    Finding found;
    const QString recordPath = RecordFile();
    const QFileInfo recordInfo(recordPath);
    if (!recordInfo.exists() && !recordInfo.isSymLink())
        return found;
    if (!recordInfo.isFile())
    {
        // A folder, a FIFO or a broken link where the record belongs would block every copy to
        // come: it is moved aside once, or named to the user once.
        const QString aside =
            recordPath + QStringLiteral(".not-a-file-") +
            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss"));
        if (QDir().rename(recordPath, aside))
            return found;
        if (ReadRegString(kReportedRecordValue) != recordPath)
        {
            WriteRegString(kReportedRecordValue, recordPath);
            found.blockedRecord = recordPath;
        }
        return found;
    }
    const std::optional<QByteArray> recordBytes = ReadWhole(recordPath, kLongestRecord);
    const std::optional<QByteArray> copy = ReadWhole(TemplateFile(), CXmlParser::kMaxFileSize);
    m_foundFingerprint = FingerprintOf(recordBytes, copy);
    const QJsonDocument document =
        recordBytes ? QJsonDocument::fromJson(*recordBytes) : QJsonDocument();
    const QJsonObject record = document.object();
    // Another user's copy is never taken for this user's.
    if (document.isObject() && record.value(QStringLiteral("user")).toString() != CurrentUserName())
        return found;
    if (ReadRegString(kDiscardedValue).toLatin1() == m_foundFingerprint)
        return found;
    if (!document.isObject() || record.value(QStringLiteral("format")).toInt() != kRecordFormat ||
        !copy || copy->size() != record.value(QStringLiteral("size")).toInteger(-1) ||
        HashOf(*copy) != record.value(QStringLiteral("sha256")).toString().toLatin1() ||
        !ReadsWhole(*copy, record.value(QStringLiteral("layers")).toInteger(-1)))
    {
        found.damaged = true;
        return found;
    }
    found.recovery =
        Recovery{record.value(QStringLiteral("original_path")).toString(),
                 record.value(QStringLiteral("title")).toString(),
                 QDateTime::fromString(record.value(QStringLiteral("saved_at")).toString(),
                                       Qt::ISODateWithMs),
                 record.value(QStringLiteral("stale")).toBool()};
    return found;
}

bool CAutosave::Restore(const Recovery& recovery)
{
    return OpenRecoveredTemplate(m_context, TemplateFile(), recovery.originalPath);
}

void CAutosave::SetAside()
{
    QFile::remove(RecordFile());
    if (QFileInfo::exists(RecordFile()))
    {
        RememberDiscarded(m_foundFingerprint);
        return;
    }
    QFile::remove(SetAsideFile());
    if (!QFile::rename(TemplateFile(), SetAsideFile()))
        QFile::remove(TemplateFile());
}
