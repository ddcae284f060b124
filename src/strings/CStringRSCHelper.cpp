/*
 * Looks up UI texts by id in the current language. GetString sends an id to one of four ranges
 * (extra, spoken, screen, or the main 1-based one) and picks the language's table for that range.
 * TextAt then falls back to English entry by entry. Chinese has only a main table, so its extra,
 * spoken and screen texts are English. FormatString fills in the first "%s" of a looked-up text.
 */
#include "CStringRSCHelper.h"

#include "LanguageCode.h"
#include "StringTables.h"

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

const char16_t* const* SpokenTableOf(std::int32_t language)
{
    switch (language)
    {
    case LanguageKorean:
        return kKoreanSpokenTexts;
    case LanguageJapanese:
        return kJapaneseSpokenTexts;
    default:
        return nullptr;
    }
}

const char16_t* const* ScreenTableOf(std::int32_t language)
{
    switch (language)
    {
    case LanguageKorean:
        return kKoreanScreenTexts;
    case LanguageJapanese:
        return kJapaneseScreenTexts;
    default:
        return nullptr;
    }
}

// Entry `index` of the language's table; the English one where the language has no table or
// leaves the entry empty.
QString TextAt(const char16_t* const* table, const char16_t* const* english, int index)
{
    // A null table means the language has no table for this range, so the English entry is used
    // whole.
    if (table != nullptr)
    {
        const QString text = QString::fromUtf16(table[index]);
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf16(english[index]);
}
} // namespace

CStringRSCHelper::CStringRSCHelper() = default;

QString CStringRSCHelper::GetString(int id) const
{
    // The three later ranges are tested first, and each id is turned into an index within its
    // range; for example, with the screen texts listed from 170, id 172 reads index 2. Ids outside
    // every range give an empty string.
    if (id >= kExtraFirstId && id < kExtraFirstId + kExtraStringCount)
        return TextAt(ExtraTableOf(m_language), kEnglishExtraTexts, id - kExtraFirstId);
    if (id >= kSpokenFirstId && id < kSpokenFirstId + kSpokenStringCount)
        return TextAt(SpokenTableOf(m_language), kEnglishSpokenTexts, id - kSpokenFirstId);
    if (id >= kScreenFirstId && id < kScreenFirstId + kScreenStringCount)
        return TextAt(ScreenTableOf(m_language), kEnglishScreenTexts, id - kScreenFirstId);
    if (id < 1 || id > kStringCount)
        return QString();
    // Main ids start at 1, so id 1 reads index 0.
    return TextAt(TableOf(m_language), kEnglishTexts, id - 1);
}

QString GetString(int id)
{
    return CStringRSCHelper::Instance().GetString(id);
}

QString FormatString(int id, const QString& argument)
{
    QString text = GetString(id);
    // Only the first "%s" is replaced; a text without one comes back unchanged.
    const qsizetype at = text.indexOf(u"%s");
    if (at >= 0)
        text.replace(at, 2, argument);
    return text;
}
