#pragma once

#include "model/Rect.h"

#include <cstdint>
#include <vector>

class CEditorContext;
class TemplateDocument;
class CObjectLayer;

// The operations that change the set of layers of the open template and edit a layer's
// properties, from the canvas, the layer pane and the resource pane. Each change is one undoable
// step; refusals and questions go through the context's popups.

// The one-Video and one-RSS rule: true (after the notice) when another layer of the kind is
// refused, `existing` being how many the template has that count against it.
bool RefusesAnother(CEditorContext& context, std::int32_t kind, int existing);

// Adds a layer of the kind at a free place and selects it; a second Video or RSS layer is refused
// with a notice.
void AddLayerOfKind(CEditorContext& context, std::int32_t kind);

// Adds a copy of the selected layer, 100 template pixels down and right, and selects it.
void MakeObjectCopy(CEditorContext& context);

// Asks, then deletes the selected layer, or all the selected layers in one step (one question);
// how many were deleted.
int DeleteSelectedObject(CEditorContext& context);

// Asks, then deletes that layer if it is still in the list when the answer comes; 1 when it was
// deleted.
int DeleteObject(CEditorContext& context, CObjectLayer* layer);

// Locks an unlocked layer and unlocks a locked one, as one step; a Wallpaper is never locked, so
// pressing its lock changes nothing.
void ToggleLock(CEditorContext& context, CObjectLayer& layer);
// The same for several layers, which follow `leading`: locked when it is unlocked, else unlocked.
void ToggleLock(CEditorContext& context, const std::vector<CObjectLayer*>& layers,
                const CObjectLayer& leading);

// The property popup of the selected layer (not for a locked layer or a Wallpaper); OK is one step.
void EditObjectProperties(CEditorContext& context);

// The display rectangle for a new layer of the kind: its default size at a random free place.
Rect PlaceNewObject(TemplateDocument& document, std::int32_t kind);
