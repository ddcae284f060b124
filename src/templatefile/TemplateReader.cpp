/*
 * Reads template XML into a TemplateHeader and a list of layers. ReadTemplateDocument requires a
 * "Panelora" root, then checks every "template" element's size before anything is changed. It then
 * walks the root's children in order: a "template" element updates the header and its canvas, and
 * an "item" becomes a layer through ReadItem, named by LayerNumbers. Once every child is read, all
 * layers are converted again by the final canvas scale and inserted by z-order. ReadLayerItems
 * reads loose item bytes by wrapping them in a root of their own.
 */
#include "CXmlParser.h"
#include "TemplateFile.h"
#include "XmlText.h"
#include "model/CObjectLayerList.h"
#include "model/CTemplateObject.h"
#include "model/DecimalText.h"
#include "model/TemplateHeader.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

namespace
{
std::int32_t IntOf(const CXmlElement& element)
{
    return ParseDecimalInt(element.text);
}

float FloatOf(const CXmlElement& element)
{
    const double value = ParseDecimalDouble(element.text);
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Clamping keeps a double outside the float range finite, where a plain conversion would have
    // no defined float to give.
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

// (x, y, x + width, y + height), saturating.
Rect RectOf(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    // The sums are taken in 64 bits. Example: x = 2147483000 with width 1000 gives 2147484000,
    // which saturates to 2147483647 instead of wrapping negative.
    return Rect{x, y, SaturateToInt32(std::int64_t{x} + width),
                SaturateToInt32(std::int64_t{y} + height)};
}

// The header fields a template element sets; missing ones keep the values before it.
struct Header
{
    std::int32_t type;
    std::int32_t group;
    QString orientation;
    QString title;
    std::int32_t width;
    std::int32_t height;

    // Children with other names are ignored, and a repeated name keeps its last value. Only the
    // title is unescaped; the orientation is taken as it stands.
    void Read(CXmlElement& templ)
    {
        for (CXmlElement* child = templ.FirstChild(); child != nullptr; child = templ.NextChild())
        {
            const QStringView name = child->name;
            if (name == u"template_type")
                type = IntOf(*child);
            else if (name == u"template_group")
                group = IntOf(*child);
            else if (name == u"template_orientation")
                orientation = child->text.toString();
            else if (name == u"template_title")
                title = UnescapeXmlText(child->text);
            else if (name == u"template_width")
                width = IntOf(*child);
            else if (name == u"template_height")
                height = IntOf(*child);
        }
    }

    // The size after ComputeCanvasSize's portrait exchange.
    bool HasSaneSize() const
    {
        const auto sane = [](std::int32_t v)
        {
            return v >= kMinTemplateDimension && v <= kMaxTemplateDimension;
        };
        return sane(width) && sane(height);
    }
};

Header HeaderOf(const TemplateHeader& current)
{
    return Header{current.template_type,  current.template_group, current.template_orientation,
                  current.template_title, current.template_width, current.template_height};
}

// Every template element must leave a size a canvas can show; checked before anything changes.
bool HeadersAreSane(CXmlElement& root, const TemplateHeader& current)
{
    // Starts from the present header, so a file without a width is judged by the width it would
    // keep.
    Header header = HeaderOf(current);
    for (CXmlElement* child = root.FirstChild(); child != nullptr; child = root.NextChild())
    {
        if (child->name != u"template")
            continue;
        // The fields accumulate across template elements in document order, as in ApplyHeader, so
        // each check sees the size as it would stand after that element. An insane size in between
        // refuses the file even if a later element corrects it.
        header.Read(*child);
        if (!header.HasSaneSize())
            return false;
    }
    return true;
}

void ApplyHeader(CXmlElement& templ, TemplateHeader& current, QSize screen)
{
    Header header = HeaderOf(current);
    header.Read(templ);
    current.template_type = header.type;
    current.template_group = header.group;
    current.template_orientation = header.orientation;
    current.template_title = header.title;
    current.template_width = header.width;
    current.template_height = header.height;
    // The canvas is recomputed right away, so the items after this element are read with the new
    // scale.
    current.ComputeCanvasSize(screen);
}

std::int32_t AspectIndexOf(std::int32_t width, std::int32_t height)
{
    if (height <= 0)
        return AspectFree;
    // The ratio is taken in hundredths, truncated. Examples: 1920x1080 gives 177, Aspect16x9;
    // 1024x768 gives 133, Aspect4x3; 1080x1920 gives 56, Aspect9x16; 768x1024 gives 75, Aspect3x4.
    // A height of zero or less was returned above, so it never divides.
    const std::int64_t p = std::int64_t{width} * 100 / height;
    if (p >= 176 && p <= 178)
        return Aspect16x9;
    if (p >= 132 && p <= 134)
        return Aspect4x3;
    if (p >= 55 && p <= 57)
        return Aspect9x16;
    if (p >= 74 && p <= 76)
        return Aspect3x4;
    return AspectFree;
}

std::int32_t KindOf(QStringView itemType, std::int32_t fullImage, std::int32_t textureFade,
                    std::int32_t imageOnly)
{
    // An ImageEx item is a wallpaper only when both full_image and texture_fade are 1; otherwise
    // image_only picks Image or Image+Text.
    if (itemType == u"ImageEx")
    {
        if (fullImage == 1 && textureFade == 1)
            return KindWallpaper;
        return imageOnly == 1 ? KindImage : KindImageText;
    }
    if (itemType == u"Image")
        return KindImage;
    if (itemType == u"Text")
        return KindText;
    if (itemType == u"Video")
        return KindVideo;
    if (itemType == u"News")
        return KindRss;
    return KindUnknown;
}

// An Image or Text object from a sub item; none for any other type.
std::unique_ptr<CBaseObject> ReadSubItem(CXmlElement& subItem, const CanvasScale& scale)
{
    QStringView type;
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    float rotation = 0.0f;
    for (CXmlElement* child = subItem.FirstChild(); child != nullptr; child = subItem.NextChild())
    {
        const QStringView name = child->name;
        if (name == u"sub_item_type")
            type = child->text;
        else if (name == u"sub_item_x")
            x = IntOf(*child);
        else if (name == u"sub_item_y")
            y = IntOf(*child);
        else if (name == u"sub_item_width")
            width = IntOf(*child);
        else if (name == u"sub_item_height")
            height = IntOf(*child);
        else if (name == u"sub_item_rotate")
            rotation = FloatOf(*child);
    }
    std::unique_ptr<CBaseObject> object;
    if (type == u"Image")
        object = std::make_unique<CTemplateImageObject>();
    else if (type == u"Text")
        object = std::make_unique<CTemplateTextObject>();
    else
        return nullptr;
    object->SetTemplateRect(RectOf(x, y, width, height), scale);
    object->SetRotation(rotation);
    return object;
}

std::unique_ptr<CObjectLayer> ReadItem(CXmlElement& item, const CanvasScale& scale)
{
    auto layer = std::make_unique<CObjectLayer>();
    QStringView itemType;
    std::int32_t imageOnly = 0;
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    std::vector<std::unique_ptr<CBaseObject>> objects;
    // Maps child names to the integer fields they set. A name not in this table and not handled by
    // the branches below is ignored, and a repeated name keeps its last value.
    const std::pair<const char16_t*, std::int32_t*> integers[] = {
        {u"item_id", &layer->item_id},
        {u"z-order", &layer->z_order},
        {u"not_editable", &layer->not_editable},
        {u"text_multiline", &layer->text_multiline},
        {u"is_background", &layer->is_background},
        {u"inner_item_id", &layer->inner_item_id},
        {u"edit_border", &layer->edit_border},
        {u"full_image", &layer->full_image},
        {u"texture_fade", &layer->texture_fade},
        {u"style_type", &layer->style_type},
        {u"image_only", &imageOnly},
    };
    for (CXmlElement* child = item.FirstChild(); child != nullptr; child = item.NextChild())
    {
        const QStringView name = child->name;
        if (name == u"item_type")
        {
            itemType = child->text;
        }
        else if (name == u"rect")
        {
            for (CXmlElement* part = child->FirstChild(); part != nullptr;
                 part = child->NextChild())
            {
                if (part->name == u"x")
                    x = IntOf(*part);
                else if (part->name == u"y")
                    y = IntOf(*part);
                else if (part->name == u"width")
                    width = IntOf(*part);
                else if (part->name == u"height")
                    height = IntOf(*part);
                else if (part->name == u"rotate")
                    layer->rotation = FloatOf(*part);
            }
        }
        else if (name == u"sub_item")
        {
            // Sub items of any type other than Image or Text give no object and are dropped.
            if (std::unique_ptr<CBaseObject> object = ReadSubItem(*child, scale))
                objects.push_back(std::move(object));
        }
        else
        {
            const auto* field = std::find_if(std::begin(integers), std::end(integers),
                                             [&name](const auto& entry)
                                             { return name == QStringView(entry.first); });
            if (field != std::end(integers))
                *field->second = IntOf(*child);
        }
    }
    // The kind is decided only after every child is read, because full_image, texture_fade and
    // image_only may follow item_type.
    layer->kind = KindOf(itemType, layer->full_image, layer->texture_fade, imageOnly);
    layer->fill_colour = 0x00FFFFFF;
    layer->SetTemplateRect(RectOf(x, y, width, height), scale, 0);
    // The aspect comes from the file's width and height, not from the converted rectangle.
    if (layer->kind == KindVideo)
        layer->aspect_index = AspectIndexOf(width, height);
    // Sub objects are kept only on Image+Text layers and dropped for every other kind; an
    // Image+Text layer left without any gets the default objects.
    if (layer->kind == KindImageText)
    {
        for (auto& object : objects)
            layer->AddObject(std::move(object));
        if (layer->objects->IsEmpty())
            layer->AddDefaultObjects(scale);
    }
    return layer;
}

// NextNumber for every kind, kept up to date as layers are read instead of recounted per layer.
class LayerNumbers
{
public:
    // Seeded from the layers already in the list, so the names of new layers continue after
    // theirs.
    explicit LayerNumbers(const CObjectLayerList& layers)
    {
        for (const auto& layer : layers)
            Note(layer->kind, NameNumber(layer->name));
    }

    std::int32_t Next(std::int32_t kind) const
    {
        const auto found = m_highest.find(kind);
        const std::int32_t highest = found == m_highest.end() ? 0 : found->second;
        // Saturates: a highest number of 2147483647 gives the same number again instead of
        // overflowing.
        return SaturateToInt32(std::int64_t{highest} + 1);
    }

    void Note(std::int32_t kind, std::int32_t number)
    {
        std::int32_t& highest = m_highest[kind];
        // operator[] starts a new kind at 0, so a negative number never becomes the highest.
        highest = std::max(highest, number);
    }

private:
    std::unordered_map<std::int32_t, std::int32_t> m_highest;
};
} // namespace

std::unique_ptr<CObjectLayer> ReadLayerItem(const QByteArray& bytes, const CanvasScale& scale)
{
    std::vector<std::unique_ptr<CObjectLayer>> layers = ReadLayerItems(bytes, scale);
    // Only the first item is taken; any others are read and discarded.
    return layers.empty() ? nullptr : std::move(layers.front());
}

std::vector<std::unique_ptr<CObjectLayer>> ReadLayerItems(const QByteArray& bytes,
                                                          const CanvasScale& scale)
{
    std::vector<std::unique_ptr<CObjectLayer>> layers;
    CXmlParser parser;
    // The wrapper gives several items one common root. Because the wrapper comes first, a byte
    // order mark in `bytes` is not at the start: the bytes are decoded in the system's code page,
    // with line breaks read as blanks.
    if (LoadXmlBytes(parser, QByteArrayLiteral("<Panelora>") + bytes + "</Panelora>") == 0)
        return layers;
    CXmlElement& root = parser.Root();
    for (CXmlElement* child = root.FirstChild(); child != nullptr; child = root.NextChild())
    {
        if (child->name == u"item")
            layers.push_back(ReadItem(*child, scale));
    }
    return layers;
}

bool ReadTemplateDocument(CXmlParser& parser, TemplateHeader& header, CObjectLayerList& list,
                          QSize screen)
{
    CXmlElement& root = parser.Root();
    if (root.name != u"Panelora")
        return false;
    // Runs before any change, so a refused file leaves the header and the list untouched.
    if (!HeadersAreSane(root, header))
        return false;

    LayerNumbers numbers(list);
    std::vector<std::unique_ptr<CObjectLayer>> layers;
    for (CXmlElement* child = root.FirstChild(); child != nullptr; child = root.NextChild())
    {
        if (child->name == u"template")
        {
            ApplyHeader(*child, header, screen);
        }
        else if (child->name == u"item")
        {
            // Read with the scale in force at this point; every layer is converted again below.
            std::unique_ptr<CObjectLayer> layer = ReadItem(*child, header.Scale());
            const std::int32_t number = numbers.Next(layer->kind);
            layer->name = MakeLayerName(layer->kind, number);
            // Noting the number right away gives two items of the same kind in one file successive
            // numbers.
            numbers.Note(layer->kind, number);
            layers.push_back(std::move(layer));
        }
    }
    // A layer read before a header was converted with the canvas of the size before it: every
    // layer read takes the canvas of the file's final size.
    const CanvasScale scale = header.Scale();
    for (const auto& layer : layers)
    {
        // The layer's sub objects are converted again too, since ReadSubItem also used the earlier
        // scale.
        layer->SetTemplateRect(layer->template_rect, scale, 0);
        for (const auto& object : *layer->objects)
            object->SetTemplateRect(object->GetTemplateRect(), scale);
    }
    // The list takes the scale before the layers join it.
    list.SetScale(scale);
    list.InsertAllByZOrder(std::move(layers));
    return true;
}

bool ReadTemplateFile(const QString& path, TemplateHeader& header, CObjectLayerList& layers,
                      QSize screen)
{
    CXmlParser parser;
    // LoadXmlFile gives 0 for a path that is not a regular file, an empty or oversized file, or a
    // text with nothing in it.
    if (LoadXmlFile(parser, path) == 0)
        return false;
    return ReadTemplateDocument(parser, header, layers, screen);
}
