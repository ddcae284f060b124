#include "TemplateFile.h"
#include "XmlText.h"
#include "model/CObjectLayerList.h"
#include "model/ObjectKind.h"
#include "model/TemplateHeader.h"

#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

namespace
{
// A rotation written with one decimal, whatever the locale.
struct OneDecimal
{
    float degrees;
};

// Builds the file a line at a time; numbers and kind words are ASCII, texts go out as UTF-8.
// Appends go straight into a buffer. Without a device the buffer grows into the whole file; with
// one it is handed on in pieces, so that a file of any size needs little memory.
class TemplateText
{
public:
    explicit TemplateText(QIODevice* device, qsizetype expectedSize) : m_device(device)
    {
        m_bytes.resize(device != nullptr ? kPiece : std::max<qsizetype>(expectedSize, 64));
    }

    TemplateText& operator<<(const char* ascii) { return *this << std::string_view(ascii); }
    TemplateText& operator<<(std::string_view ascii)
    {
        Append(ascii.data(), static_cast<qsizetype>(ascii.size()));
        return *this;
    }
    TemplateText& operator<<(std::int32_t number)
    {
        char buffer[16];
        const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, number);
        Append(buffer, result.ptr - buffer);
        return *this;
    }
    TemplateText& operator<<(OneDecimal rotation)
    {
        char buffer[64];
        const std::to_chars_result result =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(rotation.degrees),
                          std::chars_format::fixed, 1);
        Append(buffer, result.ptr - buffer);
        return *this;
    }
    TemplateText& operator<<(const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        Append(utf8.constData(), utf8.size());
        return *this;
    }

    // One line "<tag>value</tag>" at the given depth of tabs.
    template <typename Value> void Element(int depth, std::string_view tag, const Value& value)
    {
        *this << std::string_view("\t\t\t", static_cast<std::size_t>(depth)) << "<" << tag << ">"
              << value << "</" << tag << ">\r\n";
    }

    // The whole file (without a device).
    QByteArray Take()
    {
        m_bytes.truncate(m_size);
        return std::move(m_bytes);
    }

    // Hands on what is left (with a device); false when any write fell short.
    bool Finish()
    {
        Flush();
        return m_written;
    }

private:
    static constexpr qsizetype kPiece = qsizetype{1} << 20;

    void Append(const char* data, qsizetype length)
    {
        if (m_size + length > m_bytes.size())
        {
            if (m_device != nullptr && length <= kPiece)
                Flush();
            if (m_size + length > m_bytes.size())
                m_bytes.resize(std::max(2 * m_bytes.size(), m_size + length));
        }
        std::memcpy(m_bytes.data() + m_size, data, static_cast<std::size_t>(length));
        m_size += length;
    }

    void Flush()
    {
        if (m_device != nullptr && m_size > 0)
        {
            m_written = m_written && m_device->write(m_bytes.constData(), m_size) == m_size;
            m_size = 0;
        }
    }

    QIODevice* m_device;
    QByteArray m_bytes;
    qsizetype m_size = 0;
    bool m_written = true;
};

// The file words of the kinds, as ASCII.
std::string_view ItemTypeWord(std::int32_t kind)
{
    switch (kind)
    {
    case KindWallpaper:
    case KindImage:
    case KindImageText:
        return "ImageEx";
    case KindText:
        return "Text";
    case KindVideo:
        return "Video";
    case KindRss:
        return "News";
    default:
        return "";
    }
}

std::string_view SubItemTypeWord(std::int32_t kind)
{
    return kind == KindImage ? "Image" : ItemTypeWord(kind);
}

// The rotation of a template object without its fraction.
std::int32_t WholeDegrees(float degrees)
{
    return TruncateToInt32(static_cast<double>(degrees));
}

// The item of a layer with the two numbers it is written with.
void WriteItem(TemplateText& out, const CObjectLayer& layer, std::int32_t itemId,
               std::int32_t zOrder)
{
    const Rect& r = layer.template_rect;
    out << "\t<item>\r\n";
    out.Element(2, "item_id", itemId);
    out.Element(2, "item_type", ItemTypeWord(layer.kind));
    out << "\t\t<rect>\r\n";
    out.Element(3, "x", r.left);
    out.Element(3, "y", r.top);
    out.Element(3, "width", SaturateToInt32(r.Width()));
    out.Element(3, "height", SaturateToInt32(r.Height()));
    out.Element(3, "rotate", OneDecimal{layer.rotation});
    out << "\t\t</rect>\r\n";
    out.Element(2, "z-order", zOrder);
    const std::pair<std::string_view, std::int32_t> flags[] = {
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
            out.Element(3, "sub_item_type", SubItemTypeWord(object->GetObjectKind()));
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
    return QLatin1String(ItemTypeWord(kind));
}

QString KindToSubItemType(std::int32_t kind)
{
    return QLatin1String(SubItemTypeWord(kind));
}

namespace
{
// The template, its items in item_id order, into `out`. The items are numbered as the file keeps
// them (item_ids along that order, z-orders along the list), without touching the layers.
void WriteTemplate(TemplateText& out, const TemplateHeader& header, const CObjectLayerList& layers)
{
    const std::vector<std::size_t> order = layers.SequenceOrder();
    const std::int32_t count = static_cast<std::int32_t>(order.size());
    QString title = EscapeXmlText(header.template_title);
    if (title.isEmpty())
        title = QStringLiteral("New Template");
    out << "\xEF\xBB\xBF"
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        << "<Panelora>\r\n"
        << "\t<template>\r\n";
    out.Element(2, "template_type", header.template_type);
    out.Element(2, "template_group", header.template_group);
    out.Element(2, "template_itemcnt", count);
    out.Element(2, "template_orientation", header.template_orientation);
    out.Element(2, "template_steps", count - layers.CountKind(KindVideo));
    out.Element(2, "template_title", title);
    out.Element(2, "template_width", header.template_width);
    out.Element(2, "template_height", header.template_height);
    out << "\t</template>\r\n\r\n";
    for (std::size_t i = 0; i < order.size(); ++i)
        WriteItem(out, *layers.GetAt(static_cast<int>(order[i])), static_cast<std::int32_t>(i),
                  static_cast<std::int32_t>(order[i]));
    out << "</Panelora>";
}
} // namespace

QByteArray FormatLayerItem(const CObjectLayer& layer)
{
    TemplateText out(nullptr, 1024);
    WriteItem(out, layer, layer.item_id, layer.z_order);
    return out.Take();
}

QByteArray FormatTemplateFile(const TemplateHeader& header, const CObjectLayerList& layers)
{
    // Items take about 300 bytes, an Image+Text item with its objects about 900.
    TemplateText out(nullptr, 1024 + static_cast<qsizetype>(layers.GetCount()) * 400);
    WriteTemplate(out, header, layers);
    return out.Take();
}

bool WriteTemplateFile(const QString& path, const TemplateHeader& header,
                       const CObjectLayerList& layers)
{
    if (path.isEmpty())
        return false;
    // The old file is replaced only by a complete new one. Unbuffered, a short write (a full disk)
    // shows in write's count; a buffered one can go unreported. Not committed, the temporary file
    // goes with `file`.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    TemplateText out(&file, 0);
    WriteTemplate(out, header, layers);
    return out.Finish() && file.commit();
}
