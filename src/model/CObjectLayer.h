#pragma once

#include "CEntityList.h"
#include "CObject.h"
#include "CanvasScale.h"
#include "ColorRef.h"
#include "LayerPaint.h"
#include "ObjectKind.h"
#include "Rect.h"

#include <QString>

#include <cstdint>
#include <memory>

class QPainter;

// Video frame proportions by `aspect_index`; index 4 is free.
enum AspectIndex : std::int32_t
{
    Aspect16x9 = 0,
    Aspect4x3 = 1,
    Aspect9x16 = 2,
    Aspect3x4 = 3,
    AspectFree = 4,
};

// How far a layer's captions keep in from its sides: 10 pixels, or a quarter of the width on a
// layer too narrow for that, so that a caption is never stored inverted.
std::int64_t CaptionSideMargin(std::int64_t layerWidth);

// Width divided by height for the aspect indexes 0-3, as 32-bit floats; 0 for any other index.
float AspectRatioFactor(std::int32_t aspectIndex);

// One rectangular area of the screen layout. Fields are public and named as in the file and the
// panes; the rectangle setters keep the display and template rectangles in step.
class CObjectLayer : public CObject
{
    DECLARE_DYNCREATE(CObjectLayer)

public:
    CObjectLayer();
    ~CObjectLayer() override;

    void SetName(const QString& text) { name = text; }
    // Appends the object, numbering it by the count before it; the layer owns it from then on.
    void AddObject(std::unique_ptr<CBaseObject> object);
    // Deletes exactly that object if the layer holds it.
    void RemoveObject(const CBaseObject* object);
    // Replaces the objects by clones of the source's, in order; nothing happens without a source.
    void ReplaceObjects(const CObjectLayer* source);
    // A picture filling the layer and a caption band over its lower third.
    void AddDefaultObjects(const CanvasScale& scale);

    // Each rectangle set keeps the other in step through `scale`: a move (keepSize) keeps the
    // template size exact, a relayout moves the objects still in their default place.
    void SetDisplayRect(const Rect& rect, const CanvasScale& scale, int keepSize, int relayout);
    void SetTemplateRect(const Rect& rect, const CanvasScale& scale, int relayout);
    // Objects still in their default place follow the layer's new size; others stay.
    void RelayoutObjects(const Rect& oldTemplateRect, const CanvasScale& scale);
    // The layer's visible objects scaled into (x, y, width, height), later ones over earlier ones,
    // at the paint's opacity, which the layer remembers.
    void DrawLayerObjects(QPainter* dc, int x, int y, int width, int height,
                          const LayerPaint& paint);

    COLORREF fill_colour = 0x00FFFFFF;
    std::int32_t reserved = 0;
    std::unique_ptr<CEntityList> objects;
    std::unique_ptr<CUndoList> undo_list;
    std::int32_t item_id = 0;
    std::int32_t visible = 1;
    std::int32_t locked = 0;
    Rect display_rect;
    Rect template_rect;
    std::int32_t kind = 0;
    std::int32_t aspect_index = Aspect16x9;
    std::int32_t opacity = 50;
    QString name;
    float rotation = 0.0f;
    std::int32_t z_order = 0;
    std::int32_t not_editable = 0;
    std::int32_t text_multiline = 0;
    std::int32_t is_background = 0;
    std::int32_t inner_item_id = 0;
    std::int32_t edit_border = 0;
    std::int32_t full_image = 0;
    std::int32_t texture_fade = 0;
    std::int32_t style_type = 0;
};

// A new layer with clones of the source's objects and every other field copied.
std::unique_ptr<CObjectLayer> CopyLayer(const CObjectLayer& source);
