/*
 * Converts between file paths as byte strings and QStrings without losing any byte, shows such
 * paths, and opens only regular files. FilePathFromBytes decodes well-formed UTF-8 and keeps each
 * byte that fails to decode as a lone code unit U+DC00 + byte. FilePathToBytes, HasRawPathBytes
 * and FilePathForDisplay find those units by the same rule: a unit in the kept range counts only
 * when no high surrogate stands before it. OpenRegularFile turns a path back into bytes, opens it
 * without blocking, checks the open descriptor and hands it to a QFile.
 */
#include "FilePath.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr char16_t kKeptByteBase = 0xDC00;

// Only bytes 0x80..0xFF are ever kept, because every byte below 0x80 decodes as itself; so the
// kept units are exactly U+DC80..U+DCFF.
bool IsKeptByte(char16_t unit)
{
    return unit >= 0xDC80 && unit <= 0xDCFF;
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at `at` and its code point; 0 when there is none.
int DecodeSequence(const QByteArray& bytes, qsizetype at, char32_t* codePoint)
{
    const auto byte = [&bytes](qsizetype i)
    {
        return static_cast<unsigned char>(bytes[i]);
    };
    const unsigned char lead = byte(at);
    int length = 0;
    char32_t value = 0;
    char32_t lowest = 0;
    if (lead < 0x80)
        return *codePoint = lead, 1;
    // Leads 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 would exceed
    // U+10FFFF; they fail here, as does a continuation byte standing first.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, value = lead & 0x1F, lowest = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, value = lead & 0x0F, lowest = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, value = lead & 0x07, lowest = 0x10000;
    else
        return 0;
    // A sequence cut off by the end of the bytes is not decoded; its lead is kept as a raw byte.
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i)
    {
        if (!IsContinuation(byte(at + i)))
            return 0;
        // Each continuation byte adds six bits. Example: E2 82 AC gives 0x2, then 0x82, then
        // 0x20AC, which is at least 0x800, so U+20AC with length 3.
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    *codePoint = value;
    return length;
}
} // namespace

QString FilePathFromBytes(const QByteArray& bytes)
{
    QString path;
    path.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();)
    {
        char32_t codePoint = 0;
        const int length = DecodeSequence(bytes, at, &codePoint);
        // Only the lead byte is kept, and decoding resumes at the very next byte, so bytes after a
        // bad lead still get their own chance to decode. Example: byte 0xFF becomes U+DCFF.
        if (length == 0)
        {
            path.append(QChar(
                static_cast<char16_t>(kKeptByteBase + static_cast<unsigned char>(bytes[at]))));
            ++at;
            continue;
        }
        // fromUcs4 gives a surrogate pair for a code point above U+FFFF.
        path.append(QString::fromUcs4(&codePoint, 1));
        at += length;
    }
    return path;
}

QByteArray FilePathToBytes(const QString& path)
{
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype runStart = 0;
    const auto flushRun = [&](qsizetype end)
    {
        if (end > runStart)
            bytes.append(QStringView(path).mid(runStart, end - runStart).toUtf8());
    };
    for (qsizetype i = 0; i < path.size(); ++i)
    {
        const char16_t unit = path[i].unicode();
        // A low surrogate right after a high surrogate belongs to a real character whose low half
        // may fall in the kept range; it must be written as UTF-8, not as a raw byte.
        const bool paired = i > 0 && QChar::isHighSurrogate(path[i - 1].unicode());
        if (IsKeptByte(unit) && !paired)
        {
            // The decoded run before the kept byte is written first, so the bytes stay in the
            // path's order.
            flushRun(i);
            bytes.append(static_cast<char>(unit - kKeptByteBase));
            runStart = i + 1;
        }
    }
    // Writes the run after the last kept byte, or the whole path when it has none.
    flushRun(path.size());
    return bytes;
}

bool HasRawPathBytes(const QString& path)
{
    for (qsizetype i = 0; i < path.size(); ++i)
    {
        const bool paired = i > 0 && QChar::isHighSurrogate(path[i - 1].unicode());
        if (IsKeptByte(path[i].unicode()) && !paired)
            return true;
    }
    return false;
}

QString FilePathForDisplay(const QString& path)
{
    QString shown = path;
    for (qsizetype i = 0; i < shown.size(); ++i)
    {
        const bool paired = i > 0 && QChar::isHighSurrogate(shown[i - 1].unicode());
        // Same pairing rule as FilePathToBytes, so only kept bytes are replaced.
        if (IsKeptByte(shown[i].unicode()) && !paired)
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

bool OpenRegularFile(QFile& file, const QString& path)
{
    const QByteArray native = FilePathToBytes(path);
    // The path goes to the system as a C string: a zero byte would cut it short, and an empty path
    // names nothing.
    if (native.isEmpty() || native.contains('\0'))
        return false;
    // Opening a FIFO for reading would wait for a writer; without blocking it returns at once,
    // and what it is can then be asked of the open file itself.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat status = {};
    // The descriptor is not yet owned by the QFile, so it is closed here on refusal.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
    {
        ::close(fd);
        return false;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    // Clears the non-blocking mode so reads through the QFile wait for data as usual; if the flags
    // cannot be read, they are left as they are.
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // With AutoCloseHandle the QFile closes the descriptor itself once it is open; until then a
    // failure has to close it here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    {
        ::close(fd);
        return false;
    }
    return true;
}

QString BoundedForDisplay(const QString& text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    qsizetype cut = limit;
    // Cutting right after a high surrogate would split a pair, so the pair is dropped whole.
    // Example: limit 3 on "ab" + pair + "c" cuts at 2, giving "ab…".
    if (cut > 0 && QChar::isHighSurrogate(text[cut - 1].unicode()))
        --cut;
    return text.left(cut) + QChar(0x2026);
}
