#include "TestSupport.h"

#include "editor/CEditorContext.h"
#include "editor/ScreenSize.h"
#include "strings/CStringRSCHelper.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <sys/resource.h>

#include <csignal>

void ClearSettings()
{
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
    {
        QSettings store(QSettings::IniFormat, scope, QStringLiteral("BRIGHTWELL"),
                        QStringLiteral("PANELORA"));
        store.clear();
        store.sync();
    }
}

void ResetEditor(QSize screen)
{
    ClearSettings();
    SetScreenSizeOverride(screen);
    CStringRSCHelper::Instance().SetLanguage(0);
    DestroyEditorContext();
}

QString TestHome()
{
    return QDir::homePath();
}

QByteArray ReadTestFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString WriteTestFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
    return path;
}

bool WithFileSizeLimit(std::uint64_t bytes, const std::function<bool()>& action)
{
    struct rlimit saved
    {
    };
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    const bool result = action();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    return result;
}
