/*
 * Holds the texts for screen sizes and image export in English, Korean and Japanese, one array of
 * kScreenStringCount entries per language. Each array is indexed from the id the trailing comments
 * give, starting at 170. GetString takes the array for the current language and falls back to the
 * English entry wherever a translation is empty, so every array must keep the same order.
 */
#include "StringTables.h"

// Id 176 names the smallest and the largest width and height a template may have.

const char16_t* const kEnglishScreenTexts[kScreenStringCount] = {
    u"Screen Si&ze...",                                                      // 170
    u"&Export Image...",                                                     // 171
    u"Screen Size",                                                          // 172
    u"Layers",                                                               // 173
    u"Scale with the screen",                                                // 174
    u"Keep template pixels",                                                 // 175
    u"Please type a width and a height from %1 to %2.",                      // 176
    u"Failed to export the image.",                                          // 177
    u"An image can be exported as PNG (.png), JPEG (.jpg) or WebP (.webp).", // 178
};

// The Korean entries keep the English mnemonic letters in parentheses, so the menu keys stay Z and
// E. Entry 176 keeps the %1 and %2 of the English text, because the same two numbers are filled
// into whichever language is shown.
const char16_t* const kKoreanScreenTexts[kScreenStringCount] = {
    u"화면 크기(&Z)...",                                                  // 170
    u"이미지로 내보내기(&E)...",                                          // 171
    u"화면 크기",                                                         // 172
    u"레이어",                                                            // 173
    u"화면에 맞춰 크기 조정",                                             // 174
    u"템플릿 픽셀 유지",                                                  // 175
    u"가로와 세로를 %1에서 %2 사이로 입력해 주세요.",                     // 176
    u"이미지를 내보내지 못했습니다.",                                     // 177
    u"이미지는 PNG(.png), JPEG(.jpg), WebP(.webp)로 내보낼 수 있습니다.", // 178
};

// The Japanese entries follow the same order and keep the same mnemonics and %1 and %2
// placeholders. Leaving an entry empty would show the English text in its place.
const char16_t* const kJapaneseScreenTexts[kScreenStringCount] = {
    u"画面サイズ(&Z)...",                                                     // 170
    u"画像としてエクスポート(&E)...",                                         // 171
    u"画面サイズ",                                                            // 172
    u"レイヤー",                                                              // 173
    u"画面に合わせて拡大縮小",                                                // 174
    u"テンプレートのピクセルを保持",                                          // 175
    u"横と縦は %1 から %2 までの数を入力してください。",                      // 176
    u"画像をエクスポートできませんでした。",                                  // 177
    u"画像は PNG (.png)、JPEG (.jpg)、WebP (.webp) でエクスポートできます。", // 178
};
