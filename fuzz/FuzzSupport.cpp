#include "FuzzSupport.h"

#include "editor/CEditorContext.h"
#include "editor/ScreenSize.h"
#include "model/CObjectLayerList.h"
#include "strings/CStringRSCHelper.h"

#include <QDir>
#include <QGuiApplication>
#include <QSettings>

void StartFuzzedEditor()
{
    static int argc = 1;
    static char name[] = "panelora-fuzz";
    static char* argv[] = {name, nullptr};
    // The editor's text helpers need the GUI library; no window is ever shown. libFuzzer ends the
    // process with exit(), when Qt's own statics may be gone already: the application is meant to
    // outlive them, so it is never destroyed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* const application = new QGuiApplication(argc, argv);
    Q_UNUSED(application);
    const QString settings = QDir::tempPath() + QStringLiteral("/panelora-fuzz-settings");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope,
                       settings + QStringLiteral("/machine"));
    SetScreenSizeOverride(QSize(1920, 1080));
    CStringRSCHelper::Instance().SetLanguage(101);
    ResetFuzzedEditor();
}

void ResetFuzzedEditor()
{
    CEditorContext& context = GetEditorContext();
    context.layers->RemoveAll();
    context.template_title.clear();
    context.template_type = 99999901;
    context.template_group = 1000;
    context.template_orientation = QStringLiteral("landscape");
    context.template_width = 1920;
    context.template_height = 1080;
    context.ComputeCanvasSize();
}
