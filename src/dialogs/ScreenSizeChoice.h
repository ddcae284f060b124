#pragma once

#include <QSize>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

// The screen sizes a template is made with (the New Template form) or changed to (Screen Size),
// apart from any window: the list of sizes offered, and which typed sizes are accepted.

// Widths and heights a user may give a template.
inline constexpr std::int32_t kMinScreenDimension = 16;
inline constexpr std::int32_t kMaxScreenDimension = 16384;

// The list's positions: eight sizes ("16:9" and "9:16" first), then Custom.
inline constexpr int kScreenPresetCount = 8;
inline constexpr int kCustomScreenSize = kScreenPresetCount;

// The list's texts, Custom in the current language.
QStringList ScreenSizeListTexts();

// The size at a position of the list; none for Custom and for anything outside the list.
std::optional<QSize> ScreenPresetSize(int position);

// The first position that offers `size`; Custom when none does.
int ScreenSizePosition(QSize size);

// The size the Width and Height edits describe: two whole numbers from kMinScreenDimension to
// kMaxScreenDimension, read as the property popups read their edits (no value wraps into range).
// None for anything else.
std::optional<QSize> CheckScreenSize(QStringView width, QStringView height);

// The notice for a size that CheckScreenSize refuses, in the current language.
QString ScreenSizeNotice();
