#pragma once

#include <cstdint>

// The editor's pseudo-random generator: state × 214013 + 2531011 (mod 2^32), output bits 16 to 30,
// so every value lies in 0..32767. Each template document has its own.
class CRandomGenerator
{
public:
    void Seed(std::uint32_t seed) { m_state = seed; }
    int Next()
    {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFF);
    }

private:
    std::uint32_t m_state = 1;
};
