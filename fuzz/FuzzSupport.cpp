#include "FuzzSupport.h"

#include "document/TemplateDocument.h"
#include "strings/CStringRSCHelper.h"

#include <QDir>
#include <QGuiApplication>
#include <QSettings>

namespace
{
TemplateDocument* g_document = nullptr;
} // namespace

void StartFuzzedEditor()
{
    static int argc = 1;
    static char name[] = "panelora-fuzz";
    static char* argv[] = {name, nullptr};
    // The text helpers need the GUI library; no window is ever shown. libFuzzer ends the process
    // with exit(), when Qt's own statics may be gone already: the application and the document
    // are meant to outlive them, so they are never destroyed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* const application = new QGuiApplication(argc, argv);
    Q_UNUSED(application);
    const QString settings = QDir::tempPath() + QStringLiteral("/panelora-fuzz-settings");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope,
                       settings + QStringLiteral("/machine"));
    CStringRSCHelper::Instance().SetLanguage(101);
    g_document = new TemplateDocument(QSize(1920, 1080));
}

TemplateDocument& FuzzedDocument()
{
    return *g_document;
}

void ResetFuzzedDocument()
{
    g_document->layers->RemoveAll();
    g_document->ResetHeader();
}
