#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// File paths as the system keeps them: bytes, UTF-8 by convention but not by rule. A path whose
// bytes are not UTF-8 keeps every byte that does not decode as the code unit U+DC00 + byte (a lone
// surrogate, which no decoded text holds), so that it can be given back to the system byte for
// byte. Qt's own file classes cannot reach such a path; the readers here can.

// The path of these bytes (nothing is lost).
QString FilePathFromBytes(const QByteArray& bytes);
// The bytes of the path: UTF-8, with the kept bytes put back.
QByteArray FilePathToBytes(const QString& path);
// True when the path holds bytes that are not UTF-8.
bool HasRawPathBytes(const QString& path);
// The path as it may be shown: each byte that is not UTF-8 shows as U+FFFD.
QString FilePathForDisplay(const QString& path);

// Opens `path` for reading when it names a regular file. Anything else (a folder, a FIFO, a
// socket, a device) is refused at once, without waiting for a writer that may never come.
bool OpenRegularFile(QFile& file, const QString& path);

// The first `limit` characters of a text that is shown (a caption, a list entry), followed by
// "…" when the text is longer; a surrogate pair is never cut. The text itself stays whole.
constexpr qsizetype kShownTextLimit = 256;
QString BoundedForDisplay(const QString& text, qsizetype limit = kShownTextLimit);
