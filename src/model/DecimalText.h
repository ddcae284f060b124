#pragma once

#include <QStringView>

#include <cstdint>

// Reads an integer the way template files and layer names are read: leading white space skipped, an
// optional sign, then the digits up to the first other character; 0 when there are no digits.
// Values beyond the 32-bit range saturate instead of overflowing.
std::int32_t ParseDecimalInt(QStringView text);

// Reads a decimal number the same way, with an optional fraction and exponent ("-12.5", "1e3").
// Values beyond the range of a double saturate at the largest double of that sign.
double ParseDecimalDouble(QStringView text);
