#pragma once

#include <cstdint>

// A colour as the editor stores it: 0x00BBGGRR, red in the low byte. Alpha travels separately.
using COLORREF = std::uint32_t;

constexpr COLORREF MakeColorRef(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return COLORREF{red} | (COLORREF{green} << 8) | (COLORREF{blue} << 16);
}

constexpr std::uint8_t RedOf(COLORREF colour)
{
    return static_cast<std::uint8_t>(colour & 0xFF);
}
constexpr std::uint8_t GreenOf(COLORREF colour)
{
    return static_cast<std::uint8_t>((colour >> 8) & 0xFF);
}
constexpr std::uint8_t BlueOf(COLORREF colour)
{
    return static_cast<std::uint8_t>((colour >> 16) & 0xFF);
}
