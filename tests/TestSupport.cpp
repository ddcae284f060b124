/*
 * Sets up the test process and puts the editor back between tests. The environment is pointed at a
 * temporary home before the application exists, the tests run, and then the editor context is
 * freed. Settings, screen size and language are reset per test. The file helpers, the
 * file-size-limit wrapper and the unchangeable folder simulate a full disk or a read-only folder.
 * The document accessors and the fingerprint read the editor context's current template.
 */
#include "TestSupport.h"

#include "document/TemplateDocument.h"
#include "editor/CEditorContext.h"
#include "editor/ScreenSize.h"
#include "model/CObjectLayerList.h"
#include "strings/CStringRSCHelper.h"
#include "templatefile/TemplateFile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

bool PrepareTestEnvironment(const QTemporaryDir& home)
{
    // A platform that is already set is kept, so a run can still choose another one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!home.isValid())
        return false;
    // These must be set before the application is made, so that Qt's home and standard locations
    // resolve inside the temporary folder.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
    // Both INI scopes are redirected here, and ClearSettings opens the same INI scopes, so
    // clearing never touches the real stores.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path() + "/.config");
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, home.path() + "/machine");
    return true;
}

int RunTestsOfProgram(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // The editor context goes before the application that its helpers need.
    DestroyEditorContext();
    return result;
}

void ClearSettings()
{
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
    {
        QSettings store(QSettings::IniFormat, scope, QStringLiteral("BRIGHTWELL"),
                        QStringLiteral("PANELORA"));
        // sync writes the emptied store to disk at once, so a store opened later cannot read the
        // old values back.
        store.clear();
        store.sync();
    }
}

void ResetEditor(QSize screen)
{
    ClearSettings();
    SetScreenSizeOverride(screen);
    CStringRSCHelper::Instance().SetLanguage(0);
    // The context goes last, once the settings, screen override and language it would start from
    // are in place.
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
    // A failed open is recorded as a test failure, but the path is still returned and nothing gets
    // written.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
    return path;
}

bool WithFileSizeLimit(std::uint64_t bytes, const std::function<bool()>& action)
{
    struct rlimit saved
    {
    };
    // SIGXFSZ is ignored so that a write beyond the limit fails with an error instead of ending
    // the process. Both the limit and the handler are restored afterwards.
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // Only the soft limit is lowered and the hard limit stays as it was, so restoring the saved
    // limits needs no privilege.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    const bool result = action();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    return result;
}

namespace
{
// Sets or clears the immutable flag of a folder; false where the file system or the user cannot.
bool SetImmutable(const QString& path, bool immutable)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // Read-modify-write keeps every other inode flag as it was. The flag can only be set where the
    // file system supports it and the process may change it.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done)
    {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}
} // namespace

UnchangeableFolder::UnchangeableFolder(QString path) : m_path(std::move(path))
{
    // Root ignores permission bits, so root relies on the immutable flag; anyone else gets owner
    // read and execute only.
    if (::geteuid() == 0)
        m_immutable = SetImmutable(m_path, true);
    else
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Whether it holds: a file cannot be made inside.
    const QString probe = m_path + QStringLiteral("/.probe");
    QFile file(probe);
    // The folder holds only if creating the probe fails. A probe that was created is removed
    // again.
    m_works = !file.open(QIODevice::WriteOnly);
    if (!m_works)
        QFile::remove(probe);
}

UnchangeableFolder::~UnchangeableFolder()
{
    // The immutable flag comes off first, because an immutable folder's permissions cannot be
    // changed.
    if (m_immutable)
        SetImmutable(m_path, false);
    // Owner read, write and execute is set whatever the folder had before.
    QFile::setPermissions(m_path,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TemplateDocument& Doc()
{
    return *GetEditorContext().document;
}

CObjectLayerList& DocLayers()
{
    return *Doc().layers;
}

CanvasScale DocScale()
{
    return DocLayers().Scale();
}

QByteArray TemplateBytes()
{
    return FormatTemplateFile(Doc(), DocLayers());
}

QByteArray TemplateFingerprint()
{
    CObjectLayerList& layers = *GetEditorContext().document->layers;
    QByteArray print = TemplateBytes();
    const auto rect = [](const Rect& r)
    {
        return QStringLiteral("(%1,%2,%3,%4)").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
    };
    for (const auto& layer : layers)
    {
        // For each layer this appends a line such as "\nName id 3 z 0 visible … display
        // (0,0,1280,720) ratio 0", followed by each object's display rectangle.
        QString line = QStringLiteral("\n%1 id %2 z %3 visible %4 locked %5 display %6 ratio %7")
                           .arg(layer->name)
                           .arg(layer->item_id)
                           .arg(layer->z_order)
                           .arg(layer->visible)
                           .arg(layer->locked)
                           .arg(rect(layer->display_rect))
                           .arg(layer->aspect_index);
        for (const auto& object : *layer->objects)
            line += QStringLiteral(" object %1").arg(rect(object->GetDisplayRect()));
        print += line.toUtf8();
    }
    // The selection is written as its index in list order.
    print += QStringLiteral("\nselected %1").arg(layers.IndexOf(layers.GetSelected())).toUtf8();
    return print;
}
