#pragma once

#include <QString>
#include <QStringView>

// The template title's escaping: & < > " become entities and the apostrophe becomes "&#96;".
QString EscapeXmlText(const QString& text);

// One left-to-right pass turning "&#96;" and "&#39;" into an apostrophe and "&amp;", "&lt;",
// "&gt;", "&quot;" into their characters; every other "&" stays as it is.
QString UnescapeXmlText(QStringView text);
