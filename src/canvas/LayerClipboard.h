#pragma once

#include <QByteArray>

#include <memory>

class CEditorContext;
class CObjectLayer;
class QMimeData;

// Layers on the system clipboard, so that they move between templates: a layer travels as its
// <item> element in the template file's form, under a MIME type of the editor's own, with the same
// text as plain text for other programs. Cut and Paste are each one undoable step. They work in
// Template Design only.

// The MIME type of a layer on the clipboard.
inline const QByteArray kLayerMimeType = QByteArrayLiteral("application/x-panelora-layer");

// What the clipboard holds for a layer.
std::unique_ptr<QMimeData> LayerMimeData(const CObjectLayer& layer);

// Copies the selected layer to the clipboard; false when none is selected.
bool CopySelectedLayer(CEditorContext& context);

// Copies the selected layer, then deletes it (without the question: Undo brings it back).
bool CutSelectedLayer(CEditorContext& context);

// Pastes the layer on the clipboard into the current template as a new layer at its place, or 10
// canvas pixels down and right of an identical layer already there, kept inside the canvas and
// under the one-Video and one-RSS rule. Anything on the clipboard that is not a layer of this
// editor is left alone. True when a layer was added.
bool PasteLayer(CEditorContext& context);
bool PasteLayerFrom(CEditorContext& context, const QMimeData* data);
