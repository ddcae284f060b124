/*
 * Reads and writes the editor's settings through QSettings in INI format, opening a fresh store
 * for every call. Numbers, texts and the recent-template list all pass through OpenStore;
 * ReadValue turns an unreadable store or an unconvertible value into none, which each reader
 * replaces by its default. Every write goes to the current user's store.
 */
#include "Settings.h"

#include "DataFolders.h"
#include "templatefile/FilePath.h"

#include <QSettings>

#include <memory>
#include <optional>

namespace
{
const QString kLanguageValue = QStringLiteral("LANG");
const QString kRecentBrowseValue = QStringLiteral("RecentBrowse");
const QString kLayerAlphaValue = QStringLiteral("LayerAlpha");
const QString kRecentTemplatesValue = QStringLiteral("RecentTemplates");

std::unique_ptr<QSettings> OpenStore(SettingsScope scope)
{
    auto store = std::make_unique<QSettings>(
        QSettings::IniFormat,
        scope == SettingsScope::CurrentUser ? QSettings::UserScope : QSettings::SystemScope,
        QStringLiteral("BRIGHTWELL"), QStringLiteral("PANELORA"));
    // Only LANG looks at the machine-wide store, and only when asked to.
    store->setFallbacksEnabled(false);
    return store;
}

// The stored value as text, or none when the store or the value cannot be read.
std::optional<QString> ReadValue(SettingsScope scope, const QString& name)
{
    const std::unique_ptr<QSettings> store = OpenStore(scope);
    // A store that QSettings reports as unreadable or malformed counts as missing.
    if (store->status() != QSettings::NoError)
        return std::nullopt;
    const QVariant value = store->value(name);
    if (!value.isValid() || !value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

void WriteValue(const QString& name, const QVariant& value)
{
    const std::unique_ptr<QSettings> store = OpenStore(SettingsScope::CurrentUser);
    store->setValue(name, value);
    store->sync();
}
} // namespace

std::uint32_t ReadRegDword(SettingsScope scope, const QString& name, std::uint32_t defaultValue)
{
    const std::optional<QString> text = ReadValue(scope, name);
    if (!text)
        return defaultValue;
    bool ok = false;
    // Surrounding spaces are allowed, and the range check lets negatives through to the cast, so a
    // stored -1 comes back as 4294967295.
    const qlonglong number = text->trimmed().toLongLong(&ok);
    // Anything that does not fit in 4 bytes is not a 32-bit number.
    if (!ok || number < -2147483648LL || number > 4294967295LL)
        return defaultValue;
    return static_cast<std::uint32_t>(number);
}

void WriteRegDword(const QString& name, std::uint32_t value)
{
    // Stored as an unsigned 64-bit value so the whole 32-bit range writes as a plain non-negative
    // number.
    WriteValue(name, QVariant::fromValue(static_cast<qulonglong>(value)));
}

QString ReadRegString(const QString& name)
{
    const std::optional<QString> text = ReadValue(SettingsScope::CurrentUser, name);
    if (!text)
        return QString();
    // Text after the first NUL is dropped: "abc", a NUL, then "def" reads as "abc".
    const qsizetype terminator = text->indexOf(QChar(0));
    return terminator < 0 ? *text : text->left(terminator);
}

void WriteRegString(const QString& name, const QString& text)
{
    WriteValue(name, text);
}

std::int32_t ReadLanguageSetting()
{
    const std::uint32_t user = ReadRegDword(SettingsScope::CurrentUser, kLanguageValue, 0);
    // A user LANG of 0 counts as unset, so the machine-wide value shows through.
    if (user != 0)
        return static_cast<std::int32_t>(user);
    return static_cast<std::int32_t>(ReadRegDword(SettingsScope::LocalMachine, kLanguageValue, 0));
}

void WriteLanguageSetting(std::int32_t code)
{
    WriteRegDword(kLanguageValue, static_cast<std::uint32_t>(code));
}

std::int32_t ReadLayerAlpha()
{
    constexpr std::uint32_t kDefault = 50;
    // A stored -5 reads as 4294967291 through ReadRegDword and so falls back to 50; 0 and 100
    // themselves are kept.
    const std::uint32_t alpha =
        ReadRegDword(SettingsScope::CurrentUser, kLayerAlphaValue, kDefault);
    // An opacity outside 0-100 can only come from a damaged store.
    return static_cast<std::int32_t>(alpha <= 100 ? alpha : kDefault);
}

QString ReadRecentBrowse()
{
    const QString folder = ReadRegString(kRecentBrowseValue);
    // A remembered folder that has since gone, or is now a file, gives way to the template folder.
    if (folder.isEmpty() || GetPathKind(folder) != PathKind::Folder)
        return GetTemplateFolder();
    return folder;
}

void WriteRecentBrowse(const QString& folder)
{
    WriteRegString(kRecentBrowseValue, folder);
}

QStringList ReadRecentTemplates()
{
    const std::unique_ptr<QSettings> store = OpenStore(SettingsScope::CurrentUser);
    QStringList paths;
    for (const QString& path : store->value(kRecentTemplatesValue).toStringList())
    {
        // Empty entries and repeats are skipped and nothing is added past kRecentTemplateCount, so
        // even a damaged list gives at most four distinct paths in stored order.
        if (!path.isEmpty() && !paths.contains(path) && paths.size() < kRecentTemplateCount)
            paths << path;
    }
    return paths;
}

void NoteRecentTemplate(const QString& path)
{
    // The stored list holds text; a path that is not UTF-8 would come back as another path.
    if (HasRawPathBytes(path))
        return;
    QStringList paths = ReadRecentTemplates();
    paths.removeAll(path);
    paths.prepend(path);
    // For a stored list A, B, C, D, noting C gives C, A, B, D; noting E gives E, A, B, C, D and
    // this loop drops D.
    while (paths.size() > kRecentTemplateCount)
        paths.removeLast();
    WriteValue(kRecentTemplatesValue, paths);
}

void ForgetRecentTemplate(const QString& path)
{
    QStringList paths = ReadRecentTemplates();
    // The store is written only when the path was in the list.
    if (paths.removeAll(path) > 0)
        WriteValue(kRecentTemplatesValue, paths);
}
