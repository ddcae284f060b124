#pragma once

#include "strings/LanguageCode.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The editor's three stored settings (LANG, RecentBrowse, LayerAlpha), kept per user in an INI
// store named BRIGHTWELL/PANELORA; LANG may also come from the machine-wide store of that name.
// Nothing here raises: a missing, unreadable or garbled store gives the defaults, and a store that
// cannot be written is ignored.

enum class SettingsScope
{
    CurrentUser,
    LocalMachine,
};

// A stored 32-bit number, or `defaultValue` when it is missing or not a 32-bit number.
std::uint32_t ReadRegDword(SettingsScope scope, const QString& name, std::uint32_t defaultValue);
void WriteRegDword(const QString& name, std::uint32_t value);
// A stored text of the current user up to its first NUL, or "" when it is missing.
QString ReadRegString(const QString& name);
void WriteRegString(const QString& name, const QString& text);

// LANG of the current user; when that is missing or 0, the machine-wide LANG; else 0.
std::int32_t ReadLanguageSetting();
void WriteLanguageSetting(std::int32_t code);
// LayerAlpha, 0-100; 50 when missing or outside that range.
std::int32_t ReadLayerAlpha();
// RecentBrowse when it names an existing folder, otherwise the template folder.
QString ReadRecentBrowse();
void WriteRecentBrowse(const QString& folder);

// The templates most recently opened or saved, newest first; at most kRecentTemplateCount, stored
// per user as RecentTemplates.
constexpr int kRecentTemplateCount = 4;
QStringList ReadRecentTemplates();
// Puts the path first in the list (once), dropping the oldest beyond the count.
void NoteRecentTemplate(const QString& path);
void ForgetRecentTemplate(const QString& path);
