#pragma once

#include "Singleton.h"

#include <QString>

#include <cstdint>

// The UI texts by id (1 to 58, the later ones from 101, the spoken ones from 150, those of screen
// sizes and pictures from 170) in the current language. Korean (100), Japanese (103) and the
// Chinese menu choice (104) have tables; every other code shows English, and a missing or empty
// translation falls back to English.
class CStringRSCHelper final : public Singleton<CStringRSCHelper>
{
    friend class Singleton<CStringRSCHelper>;

public:
    QString GetString(int id) const;
    std::int32_t GetLanguage() const { return m_language; }
    void SetLanguage(std::int32_t code) { m_language = code; }

private:
    // Starts in English (no language chosen); the program sets the stored language at start-up.
    CStringRSCHelper();

    std::int32_t m_language = 0;
};

// GetString of the string table helper.
QString GetString(int id);

// The text of `id` with its "%s" replaced by `argument` (for the questions about a kind).
QString FormatString(int id, const QString& argument);
