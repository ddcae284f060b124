/*
 * Defines the spoken-text tables declared in StringTables.h, one per language, each indexed by id
 * minus 150, so id 159 sits at index 9. The include gives these const arrays external linkage, and
 * the order of the entries, not the id comments, fixes each id.
 */
#include "StringTables.h"

// Id 159 describes a layer on the canvas: its kind, then its position and size in template pixels.

const char16_t* const kEnglishSpokenTexts[kSpokenStringCount] = {
    u"Start Screen",                        // 150
    u"Canvas",                              // 151
    u"Layer Window",                        // 152
    u"Visible",                             // 153
    u"Locked",                              // 154
    u"Lock Layer",                          // 155
    u"Delete Layer",                        // 156
    u"Close",                               // 157
    u"Saved Templates",                     // 158
    u"%1, X %2, Y %3, Width %4, Height %5", // 159
};

// Each translation keeps %1 to %5 in the same roles as English, so the same five fields fill it.
const char16_t* const kKoreanSpokenTexts[kSpokenStringCount] = {
    u"시작 화면",                        // 150
    u"캔버스",                           // 151
    u"레이어 창",                        // 152
    u"보이기",                           // 153
    u"잠김",                             // 154
    u"레이어 잠금",                      // 155
    u"레이어 삭제",                      // 156
    u"닫기",                             // 157
    u"저장된 템플릿",                    // 158
    u"%1, X %2, Y %3, 가로 %4, 세로 %5", // 159
};

// Japanese separates the fields with the ideographic comma 、 instead of a Latin comma.
const char16_t* const kJapaneseSpokenTexts[kSpokenStringCount] = {
    u"スタート画面",                 // 150
    u"キャンバス",                   // 151
    u"レイヤーペイン",               // 152
    u"表示",                         // 153
    u"ロック中",                     // 154
    u"レイヤーをロック",             // 155
    u"レイヤーを削除",               // 156
    u"閉じる",                       // 157
    u"保存したテンプレート",         // 158
    u"%1、X %2、Y %3、横 %4、縦 %5", // 159
};
