// Any bytes read as a template: reading must never crash, and whatever was read must survive
// writing and reading again unchanged, byte for byte.
#include "FuzzSupport.h"
#include "document/TemplateDocument.h"
#include "model/CObjectLayerList.h"
#include "templatefile/CXmlParser.h"
#include "templatefile/TemplateFile.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace
{
void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Open of a file's bytes; false when the reader refuses them.
bool ReadBytes(const QByteArray& bytes)
{
    ResetFuzzedDocument();
    TemplateDocument& document = FuzzedDocument();
    CXmlParser parser;
    return LoadXmlBytes(parser, bytes) != 0 &&
           ReadTemplateDocument(parser, document, *document.layers, document.Screen());
}

// The writer's bytes of what was read.
QByteArray Written()
{
    const TemplateDocument& document = FuzzedDocument();
    return FormatTemplateFile(document, *document.layers);
}

// An Image layer with both wallpaper flags is written as "ImageEx" with them and so reads back as
// a Wallpaper: the one shape the file format cannot carry through unchanged.
bool HoldsImageWithWallpaperFlags()
{
    const CObjectLayerList& layers = *FuzzedDocument().layers;
    return std::any_of(layers.begin(), layers.end(),
                       [](const auto& layer) {
                           return layer->kind == KindImage && layer->full_image == 1 &&
                                  layer->texture_fade == 1;
                       });
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzedEditor();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (!ReadBytes(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))))
        return 0;
    const bool settlesLater = HoldsImageWithWallpaperFlags();
    const QByteArray first = Written();
    Require(ReadBytes(first));
    const QByteArray second = Written();
    if (!settlesLater)
    {
        Require(second == first);
        return 0;
    }
    Require(ReadBytes(second));
    Require(Written() == second);
    return 0;
}
