/*
 * Reads decimal text from Qt strings. Both readers skip leading white space, take an optional sign
 * and ASCII digits, and stop at the first other character. The integer reader accumulates in 64
 * bits and saturates. The double reader copies the recognised prefix into an ASCII string for
 * std::from_chars. When from_chars reports out of range, DecimalExponent decides between zero and
 * the largest double.
 */
#include "DecimalText.h"

#include "Rect.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

std::int32_t ParseDecimalInt(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
    {
        negative = text[i] == u'-';
        ++i;
    }
    // Beyond this the result has saturated already; stop growing the value.
    constexpr std::int64_t kCeiling = std::int64_t{1} << 32;
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
    {
        // Once value reaches 2^32 any further digits are dropped, because value is already beyond
        // the 32-bit range and saturates to the same result. Example: "99999999999" stops growing
        // at 9999999999 and returns 2147483647.
        if (value < kCeiling)
            value = value * 10 + (text[i].unicode() - u'0');
    }
    return SaturateToInt32(negative ? -value : value);
}

namespace
{
// The power of ten of the leading non-zero digit of a well-formed decimal number, roughly.
std::int64_t DecimalExponent(const std::string& number)
{
    const std::size_t e = number.find_first_of("eE");
    const std::string mantissa = number.substr(0, e);
    std::int64_t exponent = 0;
    if (e != std::string::npos)
        exponent = ParseDecimalInt(QString::fromLatin1(number.substr(e + 1)));
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos)
        return std::numeric_limits<std::int64_t>::min() / 2;
    // Digits before the point give a non-negative power and digits after it a negative one.
    // Example: "123.4" gives 2 and "0.005" gives -3.
    const std::int64_t leading = first < point ? static_cast<std::int64_t>(point - first) - 1
                                               : -static_cast<std::int64_t>(first - point);
    return leading + exponent;
}
} // namespace

double ParseDecimalDouble(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    // Collect the longest prefix of the form [sign]digits[.digits][(e|E)[sign]digits] as ASCII.
    std::string number;
    const auto isDigit = [&text](qsizetype at)
    {
        return at < text.size() && text[at] >= u'0' && text[at] <= u'9';
    };
    const auto take = [&text, &number](qsizetype at)
    {
        number += static_cast<char>(text[at].unicode());
    };
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
    {
        // A plus sign is consumed but not copied, because std::from_chars does not accept a
        // leading plus.
        if (text[i] == u'-')
            take(i);
        ++i;
    }
    bool anyDigit = false;
    for (; isDigit(i); ++i, anyDigit = true)
        take(i);
    if (i < text.size() && text[i] == u'.')
    {
        take(i++);
        for (; isDigit(i); ++i, anyDigit = true)
            take(i);
    }
    if (!anyDigit)
        return 0.0;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E'))
    {
        qsizetype at = i + 1;
        if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
            ++at;
        // The e is taken only when at least one digit follows it, so "2e" and "2e+" both read as
        // 2.
        if (isDigit(at))
        {
            for (qsizetype k = i; k < at; ++k)
                take(k);
            for (i = at; isDigit(i); ++i)
                take(i);
        }
    }
    double value = 0.0;
    const std::from_chars_result parsed =
        std::from_chars(number.data(), number.data() + number.size(), value);
    if (parsed.ec == std::errc::result_out_of_range)
    {
        // Beyond a double: too small becomes zero, too large the largest double, keeping the sign.
        const double magnitude =
            DecimalExponent(number) > 0 ? std::numeric_limits<double>::max() : 0.0;
        return number.front() == '-' ? -magnitude : magnitude;
    }
    return value;
}
