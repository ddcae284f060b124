/*
 * Converts the template title between plain text and its escaped form, one character or entity at
 * a time. Each function makes a single pass into a string reserved to the input's length.
 */
#include "XmlText.h"

#include <algorithm>
#include <iterator>

QString EscapeXmlText(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text)
    {
        switch (c.unicode())
        {
        case u'&':
            escaped += QStringLiteral("&amp;");
            break;
        case u'<':
            escaped += QStringLiteral("&lt;");
            break;
        case u'>':
            escaped += QStringLiteral("&gt;");
            break;
        case u'"':
            escaped += QStringLiteral("&quot;");
            break;
        case u'\'':
            escaped += QStringLiteral("&#96;");
            break;
        default:
            escaped += c;
            break;
        }
    }
    return escaped;
}

QString UnescapeXmlText(QStringView text)
{
    struct Entity
    {
        QStringView name;
        QChar character;
    };
    static const Entity kEntities[] = {
        {u"&#96;", u'\''}, {u"&#39;", u'\''}, {u"&amp;", u'&'},
        {u"&lt;", u'<'},   {u"&gt;", u'>'},   {u"&quot;", u'"'},
    };
    QString plain;
    plain.reserve(text.size());
    const QStringView view = text;
    for (qsizetype i = 0; i < view.size();)
    {
        if (view[i] == u'&')
        {
            const auto entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                             [&view, i](const Entity& e)
                                             { return view.sliced(i).startsWith(e.name); });
            // Each '&' is matched against the table in order, and the whole entity is skipped.
            // Decoded text is never read again, so "&amp;lt;" becomes "&lt;", not "<". An
            // unmatched '&' falls through to the plain copy below.
            if (entity != std::end(kEntities))
            {
                plain += entity->character;
                i += entity->name.size();
                continue;
            }
        }
        plain += view[i++];
    }
    return plain;
}
