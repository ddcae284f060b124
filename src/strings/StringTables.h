#pragma once

// The built-in UI string tables, indexed by string id − 1.
constexpr int kStringCount = 58;

extern const char16_t* const kEnglishTexts[kStringCount];
extern const char16_t* const kKoreanTexts[kStringCount];
extern const char16_t* const kJapaneseTexts[kStringCount];
extern const char16_t* const kCode104Texts[kStringCount];
