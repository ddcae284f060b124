/*
 * Turns a loaded template document into a QJsonObject and the XML reader's element tree into
 * compact JSON bytes. TemplateToJson nests one LayerToJson per layer, and LayerToJson nests one
 * ObjectToJson per template object. XmlTreeToJson builds its bytes directly, using
 * AppendJsonString for escaping and an explicit stack instead of recursion.
 */
#include "TemplateJson.h"

#include "document/TemplateDocument.h"
#include "model/CObjectLayerList.h"
#include "templatefile/CXmlElement.h"

#include <QJsonArray>

#include <vector>

namespace
{
QJsonArray RectToJson(const Rect& rect)
{
    // A rectangle becomes a four-number array in left, top, right, bottom order.
    return QJsonArray{rect.left, rect.top, rect.right, rect.bottom};
}

QJsonObject ObjectToJson(const CBaseObject& object)
{
    return QJsonObject{
        {QStringLiteral("kind"), object.GetObjectKind()},
        {QStringLiteral("index"), object.GetIndex()},
        {QStringLiteral("template_rect"), RectToJson(object.GetTemplateRect())},
        {QStringLiteral("display_rect"), RectToJson(object.GetDisplayRect())},
        {QStringLiteral("rotation"), static_cast<double>(object.GetRotation())},
        {QStringLiteral("hidden"), object.IsHidden()},
    };
}

QJsonObject LayerToJson(const CObjectLayer& layer)
{
    QJsonArray objects;
    // Objects keep the order of the layer's list.
    for (const auto& object : *layer.objects)
        objects.append(ObjectToJson(*object));
    return QJsonObject{
        {QStringLiteral("name"), layer.name},
        {QStringLiteral("kind"), layer.kind},
        {QStringLiteral("item_id"), layer.item_id},
        {QStringLiteral("z_order"), layer.z_order},
        {QStringLiteral("template_rect"), RectToJson(layer.template_rect)},
        {QStringLiteral("display_rect"), RectToJson(layer.display_rect)},
        {QStringLiteral("aspect_index"), layer.aspect_index},
        {QStringLiteral("rotation"), static_cast<double>(layer.rotation)},
        {QStringLiteral("visible"), layer.visible},
        {QStringLiteral("locked"), layer.locked},
        {QStringLiteral("opacity"), layer.opacity},
        {QStringLiteral("not_editable"), layer.not_editable},
        {QStringLiteral("text_multiline"), layer.text_multiline},
        {QStringLiteral("is_background"), layer.is_background},
        {QStringLiteral("inner_item_id"), layer.inner_item_id},
        {QStringLiteral("edit_border"), layer.edit_border},
        {QStringLiteral("full_image"), layer.full_image},
        {QStringLiteral("texture_fade"), layer.texture_fade},
        {QStringLiteral("style_type"), layer.style_type},
        {QStringLiteral("objects"), objects},
    };
}

// Escapes the text by hand as a JSON string, since the XML output is built as raw bytes rather
// than through QJsonDocument.
void AppendJsonString(QByteArray& out, QStringView text)
{
    out += '"';
    // Converting to UTF-8 first makes the output UTF-8; only ASCII control characters, quotes and
    // backslashes need escaping.
    for (const char c : text.toUtf8())
    {
        switch (c)
        {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += QByteArray("\\u00") +
                       QByteArray::number(static_cast<int>(c), 16).rightJustified(2, '0');
            else
                out += c;
            break;
        }
    }
    out += '"';
}
} // namespace

QJsonObject TemplateToJson(const TemplateDocument& document)
{
    QJsonArray layers;
    // Layers keep the order of the document's list.
    for (const auto& layer : *document.layers)
        layers.append(LayerToJson(*layer));
    return QJsonObject{
        {QStringLiteral("template"),
         QJsonObject{
             {QStringLiteral("type"), document.template_type},
             {QStringLiteral("group"), document.template_group},
             {QStringLiteral("title"), document.template_title},
             {QStringLiteral("orientation"), document.template_orientation},
             {QStringLiteral("width"), document.template_width},
             {QStringLiteral("height"), document.template_height},
         }},
        {QStringLiteral("canvas"), QJsonObject{{QStringLiteral("width"), document.canvas_width},
                                               {QStringLiteral("height"), document.canvas_height}}},
        {QStringLiteral("layers"), layers},
    };
}

QByteArray XmlTreeToJson(const CXmlElement& root)
{
    // Depth-first with an explicit stack of the next child to write at each open level.
    QByteArray out;
    // Opens the element's object and its children array but leaves both unclosed; the loop closes
    // them once the element's children are done.
    const auto writeHead = [&out](const CXmlElement& element)
    {
        out += "{\"name\":";
        AppendJsonString(out, element.name);
        out += ",\"attributes\":";
        AppendJsonString(out, element.attributes);
        out += ",\"text\":";
        AppendJsonString(out, element.text);
        out += ",\"children\":[";
    };
    writeHead(root);
    // The top entry is the next child to write at the deepest open level, and nullptr means that
    // level has no children left.
    std::vector<const CXmlElement*> next{root.FirstChildElement()};
    while (!next.empty())
    {
        const CXmlElement* child = next.back();
        // This closes the level's array and object. Take a root with one childless child A: the
        // stack goes [A], then [null, null], which closes A, then [null], which closes the root,
        // and then the stack is empty.
        if (child == nullptr)
        {
            out += "]}";
            next.pop_back();
            continue;
        }
        // A comma goes before every child except its parent's first; this relies on each child's
        // parent pointer.
        if (child != child->parent->FirstChildElement())
            out += ',';
        // The top entry moves on to the sibling before descending, so the loop resumes there once
        // the child's own level is closed.
        next.back() = child->NextSiblingElement();
        writeHead(*child);
        next.push_back(child->FirstChildElement());
    }
    out += '\n';
    return out;
}
