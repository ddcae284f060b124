#include "CStringRSCHelper.h"

#include "StringTables.h"
#include "editor/Settings.h"

namespace
{
const char16_t* const* TableOf(std::int32_t language)
{
    switch (language)
    {
    case LanguageKorean:
        return kKoreanTexts;
    case LanguageJapanese:
        return kJapaneseTexts;
    case LanguageChinese:
        return kCode104Texts;
    default:
        return nullptr;
    }
}

const char16_t* const* ExtraTableOf(std::int32_t language)
{
    switch (language)
    {
    case LanguageKorean:
        return kKoreanExtraTexts;
    case LanguageJapanese:
        return kJapaneseExtraTexts;
    default:
        return nullptr;
    }
}

QString ExtraString(std::int32_t language, int id)
{
    const int index = id - kExtraFirstId;
    if (const char16_t* const* table = ExtraTableOf(language))
    {
        const QString text = QString::fromUtf16(table[index]);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf16(kEnglishExtraTexts[index]);
}
} // namespace

CStringRSCHelper::CStringRSCHelper() : m_language(ReadLanguageSetting()) {}

QString CStringRSCHelper::GetString(int id) const
{
    if (id >= kExtraFirstId && id < kExtraFirstId + kExtraStringCount)
        return ExtraString(m_language, id);
    if (id < 1 || id > kStringCount)
        return QString();
    if (const char16_t* const* table = TableOf(m_language))
    {
        const QString text = QString::fromUtf16(table[id - 1]);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf16(kEnglishTexts[id - 1]);
}

QString GetString(int id)
{
    return CStringRSCHelper::Instance().GetString(id);
}

QString FormatString(int id, const QString& argument)
{
    QString text = GetString(id);
    const qsizetype at = text.indexOf(u"%s");
    if (at >= 0)
        text.replace(at, 2, argument);
    return text;
}
