#include "TestSupport.h"

#include "editor/CEditorContext.h"
#include "editor/ScreenSize.h"
#include "strings/CStringRSCHelper.h"

#include <QDir>
#include <QSettings>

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
