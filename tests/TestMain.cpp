// The main of every test program: a QGuiApplication on the offscreen platform and a home of its
// own, so that no test ever reads or writes the real user's settings or documents.
#include "editor/CEditorContext.h"

#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path() + "/.config");
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, home.path() + "/machine");

    QGuiApplication application(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // The editor context goes before the application that its helpers need.
    DestroyEditorContext();
    return result;
}
