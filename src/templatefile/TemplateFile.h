#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

class CObjectLayer;
class CXmlElement;
class CXmlParser;

// Template widths and heights a file may carry; anything else is refused as unreadable, since no
// screen has such a size and the canvas arithmetic divides by it.
constexpr std::int32_t kMinTemplateDimension = 1;
constexpr std::int32_t kMaxTemplateDimension = 65535;

// The file words for the layer kinds: "ImageEx" stands for Wallpaper, Image and Image+Text alike.
QString KindToItemType(std::int32_t kind);
QString KindToSubItemType(std::int32_t kind);

// The current template (the editor context's header and layers) in the .tmplt byte form: UTF-8
// with a byte order mark, CR LF line ends, items in item_id order. Renumbers the layers' item_ids
// and z-orders as writing does.
QByteArray FormatTemplateFile();

// One layer as the file writes it: its <item> element, UTF-8.
QByteArray FormatLayerItem(const CObjectLayer& layer);

// A layer from bytes holding an <item> element as the file writes it (reading it as the reader
// reads items, and converting with the current canvas); none when the bytes hold no item.
std::unique_ptr<CObjectLayer> ReadLayerItem(const QByteArray& bytes);

// Writes the current template to `path`, replacing an existing file only once the new one is
// complete: on any failure the old file stays as it was, no temporary file is left, and the
// result is false.
bool WriteTemplateFile(const QString& path);

// Reads a template file into the editor context and its layer list (the layers join those already
// in the list). False when the file cannot be loaded, is not a template or names a template size
// outside kMinTemplateDimension..kMaxTemplateDimension; a refused file changes nothing.
bool ReadTemplateFile(const QString& path);

// What Open does around the reader: empties the layer list, resets the template header (see
// CEditorContext::ResetTemplateHeader), then reads the file.
bool OpenTemplateFile(const QString& path);

// The same from a parsed document.
bool ReadTemplateDocument(CXmlParser& parser);
