#include "TemplateFile.h"
#include "XmlText.h"
#include "editor/CEditorContext.h"
#include "model/CObjectLayerList.h"
#include "model/ObjectKind.h"

#include <QSaveFile>

#include <charconv>
#include <cmath>

namespace
{
// Builds the file a line at a time; numbers and kind words are ASCII, texts go out as UTF-8.
class TemplateText
{
public:
    TemplateText& operator<<(const char* literal)
    {
        m_bytes.append(literal);
        return *this;
    }
    TemplateText& operator<<(std::int32_t number)
    {
        m_bytes.append(QByteArray::number(number));
        return *this;
    }
    TemplateText& operator<<(const QString& text)
    {
        m_bytes.append(text.toUtf8());
        return *this;
    }

    // One line "<tag>value</tag>" at the given depth of tabs.
    template <typename Value> void Element(int depth, const char* tag, const Value& value)
    {
        m_bytes.append(depth, '\t');
        *this << "<" << tag << ">" << value << "</" << tag << ">\r\n";
    }

    QByteArray Take() { return std::move(m_bytes); }

private:
    QByteArray m_bytes;
};

// A rotation with one decimal, whatever the locale.
QString OneDecimal(float degrees)
{
    char buffer[64];
    const std::to_chars_result result = std::to_chars(
        buffer, buffer + sizeof buffer, static_cast<double>(degrees), std::chars_format::fixed, 1);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// The rotation of a template object without its fraction.
std::int32_t WholeDegrees(float degrees)
{
    return TruncateToInt32(static_cast<double>(degrees));
}

void WriteItem(TemplateText& out, const CObjectLayer& layer)
{
    const Rect& r = layer.template_rect;
    out << "\t<item>\r\n";
    out.Element(2, "item_id", layer.item_id);
    out.Element(2, "item_type", KindToItemType(layer.kind));
    out << "\t\t<rect>\r\n";
    out.Element(3, "x", r.left);
    out.Element(3, "y", r.top);
    out.Element(3, "width", SaturateToInt32(r.Width()));
    out.Element(3, "height", SaturateToInt32(r.Height()));
    out.Element(3, "rotate", OneDecimal(layer.rotation));
    out << "\t\t</rect>\r\n";
    out.Element(2, "z-order", layer.z_order);
    const std::pair<const char*, std::int32_t> flags[] = {
        {"not_editable", layer.not_editable},   {"text_multiline", layer.text_multiline},
        {"is_background", layer.is_background}, {"inner_item_id", layer.inner_item_id},
        {"edit_border", layer.edit_border},     {"full_image", layer.full_image},
        {"texture_fade", layer.texture_fade},   {"style_type", layer.style_type},
    };
    for (const auto& [tag, value] : flags)
    {
        if (value != 0)
            out.Element(2, tag, value);
    }
    if (layer.kind == KindImage)
        out << "\t\t<image_only>1</image_only>\r\n";
    if (layer.kind == KindImageText)
    {
        for (const auto& object : *layer.objects)
        {
            const Rect& o = object->GetTemplateRect();
            out << "\t\t<sub_item>\r\n";
            out.Element(3, "sub_item_type", KindToSubItemType(object->GetObjectKind()));
            out.Element(3, "sub_item_x", o.left);
            out.Element(3, "sub_item_y", o.top);
            out.Element(3, "sub_item_width", SaturateToInt32(o.Width()));
            out.Element(3, "sub_item_height", SaturateToInt32(o.Height()));
            out.Element(3, "sub_item_rotate", WholeDegrees(object->GetRotation()));
            out << "\t\t</sub_item>\r\n";
        }
    }
    out << "\t</item>\r\n\r\n";
}
} // namespace

QString KindToItemType(std::int32_t kind)
{
    switch (kind)
    {
    case KindWallpaper:
    case KindImage:
    case KindImageText:
        return QStringLiteral("ImageEx");
    case KindText:
        return QStringLiteral("Text");
    case KindVideo:
        return QStringLiteral("Video");
    case KindRss:
        return QStringLiteral("News");
    default:
        return QString();
    }
}

QString KindToSubItemType(std::int32_t kind)
{
    return kind == KindImage ? QStringLiteral("Image") : KindToItemType(kind);
}

QByteArray FormatTemplateFile()
{
    const CEditorContext& context = GetEditorContext();
    CObjectLayerList& layers = *context.layers;
    const std::vector<CObjectLayer*> order = layers.SortByItemId();
    const int videos = layers.CountKind(KindVideo);
    QString title = EscapeXmlText(context.template_title);
    if (title.isEmpty())
        title = QStringLiteral("New Template");

    TemplateText out;
    out << "\xEF\xBB\xBF"
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        << "<Panelora>\r\n"
        << "\t<template>\r\n";
    out.Element(2, "template_type", context.template_type);
    out.Element(2, "template_group", context.template_group);
    out.Element(2, "template_itemcnt", static_cast<std::int32_t>(order.size()));
    out.Element(2, "template_orientation", context.template_orientation);
    out.Element(2, "template_steps", static_cast<std::int32_t>(order.size()) - videos);
    out.Element(2, "template_title", title);
    out.Element(2, "template_width", context.template_width);
    out.Element(2, "template_height", context.template_height);
    out << "\t</template>\r\n\r\n";
    for (const CObjectLayer* layer : order)
        WriteItem(out, *layer);
    out << "</Panelora>";
    return out.Take();
}

bool WriteTemplateFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QByteArray bytes = FormatTemplateFile();
    // The old file is replaced only by a complete new one. Unbuffered, a short write (a full disk)
    // shows in write's count; a buffered one can go unreported. Not committed, the temporary file
    // goes with `file`.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}
