#pragma once

#include <cstdint>

// Language codes stored in LANG.
enum LanguageCode : std::int32_t
{
    LanguageNone = 0,
    LanguageKorean = 100,
    LanguageEnglish = 101,
    LanguageJapanese = 103,
    LanguageChinese = 104,
};
