#pragma once

// The built-in UI string tables, indexed by string id − 1.
constexpr int kStringCount = 58;

extern const char16_t* const kEnglishTexts[kStringCount];
extern const char16_t* const kKoreanTexts[kStringCount];
extern const char16_t* const kJapaneseTexts[kStringCount];
extern const char16_t* const kCode104Texts[kStringCount];

// Texts added to the program beyond the first 58, from id 101 on (59 to 100 stay empty). Korean
// and Japanese have their own; every other language shows English.
constexpr int kExtraFirstId = 101;
constexpr int kExtraStringCount = 33;

extern const char16_t* const kEnglishExtraTexts[kExtraStringCount];
extern const char16_t* const kKoreanExtraTexts[kExtraStringCount];
extern const char16_t* const kJapaneseExtraTexts[kExtraStringCount];

// Texts that assistive tools (screen readers, voice control) speak for the controls the editor
// paints itself, from id 150 on. Korean and Japanese have their own; every other language speaks
// English.
constexpr int kSpokenFirstId = 150;
constexpr int kSpokenStringCount = 10;

extern const char16_t* const kEnglishSpokenTexts[kSpokenStringCount];
extern const char16_t* const kKoreanSpokenTexts[kSpokenStringCount];
extern const char16_t* const kJapaneseSpokenTexts[kSpokenStringCount];

// Texts of the screen sizes and of the pictures of templates (Screen Size, Export Image), from id
// 170 on. Korean and Japanese have their own; every other language shows English.
constexpr int kScreenFirstId = 170;
constexpr int kScreenStringCount = 9;

extern const char16_t* const kEnglishScreenTexts[kScreenStringCount];
extern const char16_t* const kKoreanScreenTexts[kScreenStringCount];
extern const char16_t* const kJapaneseScreenTexts[kScreenStringCount];
