#include "RandomPrompts.h"

#include "dialogs/PropertyInput.h"
#include "editor/CEditorContext.h"
#include "editor/DataFolders.h"
#include "model/CObjectLayer.h"
#include "model/CTemplateObject.h"
#include "strings/CStringRSCHelper.h"

#include <QDir>

#include <algorithm>

RandomPrompts::RandomPrompts(std::uint32_t seed, QString folder)
    : m_random(seed), m_folder(std::move(folder))
{
}

int RandomPrompts::Pick(int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(m_random);
}

bool RandomPrompts::Confirm(const QString&)
{
    ++m_answered;
    return Chance(60);
}

void RandomPrompts::Notice(const QString&)
{
    ++m_answered;
}

SaveChoice RandomPrompts::AskToSave(const QString&)
{
    ++m_answered;
    switch (Pick(4))
    {
    case 0:
        return SaveChoice::Save;
    case 1:
    case 2:
        return SaveChoice::DontSave;
    default:
        return SaveChoice::Cancel; // or the close box
    }
}

bool RandomPrompts::NewTemplate(NewTemplateForm& form)
{
    ++m_answered;
    // A name left empty is refused until one is typed, or the form is cancelled.
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        if (Chance(20))
            return false;
        const QString name = Chance(15) ? QString() : QStringLiteral("Soak %1").arg(Pick(1000));
        if (name.isEmpty())
        {
            Notice(GetString(3));
            continue;
        }
        form.name = name;
        const bool landscape = Chance(70);
        form.width = landscape ? 1920 : 1080;
        form.height = landscape ? 1080 : 1920;
        return true;
    }
    return false;
}

QString RandomPrompts::TypedNumber(std::int64_t sensibleMax)
{
    switch (Pick(12))
    {
    case 0:
        return QString();
    case 1:
        return QStringLiteral("abc");
    case 2:
        return QStringLiteral("99999999999");
    case 3:
        return QStringLiteral("-%1").arg(Pick(100));
    case 4:
        return QString::number(sensibleMax + 1 + Pick(5000));
    default:
        return QString::number(Pick(static_cast<int>(std::max<std::int64_t>(sensibleMax, 1))));
    }
}

bool RandomPrompts::TypeRect(std::int64_t containerWidth, std::int64_t containerHeight,
                             Rect& accepted)
{
    for (int attempt = 0; attempt < 4; ++attempt)
    {
        if (Chance(25))
            return false; // Cancel, or the close box
        const PropertyTexts texts{TypedNumber(containerWidth / 2), TypedNumber(containerHeight / 2),
                                  TypedNumber(containerWidth / 2),
                                  TypedNumber(containerHeight / 2)};
        if (const std::optional<Rect> rect =
                CheckPropertyRect(texts, containerWidth, containerHeight))
        {
            accepted = *rect;
            return true;
        }
        Notice(FormatString(27, QString()));
    }
    return false;
}

bool RandomPrompts::EditLayerProperties(int popupKind, const QString&, const CObjectLayer& layer,
                                        LayerPropertyResult& result)
{
    ++m_answered;
    const CEditorContext& context = GetEditorContext();
    if (!TypeRect(context.template_width, context.template_height, result.template_rect))
        return false;
    result.aspect_index = Pick(5);
    if (popupKind == PopupImageTextProperty)
    {
        // What the layout editor may have done to its copy.
        result.edited_copy = CopyLayer(layer);
        CObjectLayer& copy = *result.edited_copy;
        const std::int64_t w = copy.template_rect.Width();
        const std::int64_t h = copy.template_rect.Height();
        if (Chance(40))
        {
            std::unique_ptr<CBaseObject> added;
            if (Chance(50))
                added = std::make_unique<CTemplateImageObject>();
            else
                added = std::make_unique<CTemplateTextObject>();
            added->SetTemplateRect(
                Rect{0, 0, static_cast<std::int32_t>(std::max<std::int64_t>(w / 2, 10)),
                     static_cast<std::int32_t>(std::max<std::int64_t>(h / 2, 10))});
            copy.AddObject(std::move(added));
        }
        if (Chance(30) && !copy.objects->IsEmpty())
            copy.RemoveObject(copy.objects->GetAt(Pick(copy.objects->GetCount())));
    }
    return true;
}

bool RandomPrompts::EditObjectProperties(const QString&, const CObjectLayer& container,
                                         const CBaseObject&, Rect& templateRect)
{
    ++m_answered;
    return TypeRect(container.template_rect.Width(), container.template_rect.Height(),
                    templateRect);
}

QString RandomPrompts::SomeTemplateFile()
{
    const QStringList files =
        QDir(m_folder).entryList({QStringLiteral("*.tmplt")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        return m_folder + QStringLiteral("/none.tmplt");
    return m_folder + u'/' + files[Pick(static_cast<int>(files.size()))];
}

QString RandomPrompts::ChooseFileToOpen(const QString&)
{
    ++m_answered;
    switch (Pick(8))
    {
    case 0:
        return QString(); // cancelled
    case 1:
        return m_folder + QStringLiteral("/missing/none.tmplt");
    case 2:
        return m_folder + QStringLiteral("/damaged.tmplt.bad");
    default:
        return SomeTemplateFile();
    }
}

QString RandomPrompts::ChooseFileToSave(const QString&, const QString&)
{
    ++m_answered;
    switch (Pick(8))
    {
    case 0:
        return QString(); // cancelled
    case 1:
        return m_folder + QStringLiteral("/missing/new.tmplt");
    case 2:
        // A folder nobody may write into, not even the superuser.
        return QStringLiteral("/proc/panelora-soak.tmplt");
    case 3:
        return SomeTemplateFile(); // overwrite question
    default:
        return m_folder + QStringLiteral("/t%1.tmplt").arg(Pick(6));
    }
}

QString RandomPrompts::ChooseFromLibrary()
{
    ++m_answered;
    if (Chance(30))
        return QString();
    const QStringList files =
        QDir(GetTemplateFolder()).entryList({QStringLiteral("*.tmplt")}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        return QString();
    return GetTemplateFolder() + u'/' + files[Pick(static_cast<int>(files.size()))];
}

bool RandomPrompts::OfferRecovery(const QString&)
{
    ++m_answered;
    return Chance(50);
}
