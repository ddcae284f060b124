#include "DecimalText.h"

#include "Rect.h"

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
        if (value < kCeiling)
            value = value * 10 + (text[i].unicode() - u'0');
    }
    return SaturateToInt32(negative ? -value : value);
}
