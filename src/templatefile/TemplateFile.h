#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class CObjectLayer;
class CObjectLayerList;
class CXmlElement;
class CXmlParser;
struct CanvasScale;
struct TemplateHeader;

// Template widths and heights a file may carry; anything else is refused as unreadable, since no
// screen has such a size and the canvas arithmetic divides by it.
constexpr std::int32_t kMinTemplateDimension = 1;
constexpr std::int32_t kMaxTemplateDimension = 65535;

// The file words for the layer kinds: "ImageEx" stands for Wallpaper, Image and Image+Text alike.
QString KindToItemType(std::int32_t kind);
QString KindToSubItemType(std::int32_t kind);

// A template (its header and layers) in the .tmplt byte form: UTF-8 with a byte order mark, CR LF
// line ends, items in item_id order, item_ids numbered along that order and z-orders along the
// list. The layers are not changed.
QByteArray FormatTemplateFile(const TemplateHeader& header, const CObjectLayerList& layers);

// One layer as the file writes it: its <item> element, UTF-8, with its own numbers.
QByteArray FormatLayerItem(const CObjectLayer& layer);

// A layer from bytes holding an <item> element as the file writes it (reading it as the reader
// reads items, its display rectangles by `scale`); none when the bytes hold no item.
std::unique_ptr<CObjectLayer> ReadLayerItem(const QByteArray& bytes, const CanvasScale& scale);
// Every <item> element of the bytes, in their order.
std::vector<std::unique_ptr<CObjectLayer>> ReadLayerItems(const QByteArray& bytes,
                                                          const CanvasScale& scale);

// Writes a template to `path`, replacing an existing file only once the new one is complete: on
// any failure the old file stays as it was, no temporary file is left, and the result is false.
bool WriteTemplateFile(const QString& path, const TemplateHeader& header,
                       const CObjectLayerList& layers);

// Reads a template file into a header and a layer list (the layers join those already in the
// list, converted by the canvas the header gets on `screen`, which the list takes as its scale).
// False when the file cannot be loaded, is not a template or names a template size outside
// kMinTemplateDimension..kMaxTemplateDimension; a refused file changes nothing.
bool ReadTemplateFile(const QString& path, TemplateHeader& header, CObjectLayerList& layers,
                      QSize screen);

// The same from a parsed document.
bool ReadTemplateDocument(CXmlParser& parser, TemplateHeader& header, CObjectLayerList& layers,
                          QSize screen);
