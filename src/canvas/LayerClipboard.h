#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

class CEditorContext;
class CObjectLayer;
class QMimeData;

// Layers on the system clipboard, so that they move between templates: a layer travels as its
// <item> element in the template file's form, under a MIME type of the editor's own, with the same
// text as plain text for other programs. Cut and Paste are each one undoable step. They work in
// Template Design only.

// The MIME type of a layer on the clipboard.
inline const QByteArray kLayerMimeType = QByteArrayLiteral("application/x-panelora-layer");

// What the clipboard holds for layers: their <item> elements one after another, in list order.
std::unique_ptr<QMimeData> LayerMimeData(const std::vector<const CObjectLayer*>& layers);
std::unique_ptr<QMimeData> LayerMimeData(const CObjectLayer& layer);

// Copies the selected layers to the clipboard; false when none is selected.
bool CopySelectedLayer(CEditorContext& context);

// Copies the selected layers, then deletes them (without the question: Undo brings them back).
bool CutSelectedLayer(CEditorContext& context);

// Pastes the layers on the clipboard into the current template as new layers at their places, or
// all of them 10 template pixels down and right while one would lie on an identical layer, kept
// inside the template and under the one-Video and one-RSS rule (counting the pasted layers), in
// one step. Anything on the clipboard that is not a layer of this editor is left alone. True when
// a layer was added.
bool PasteLayer(CEditorContext& context);
bool PasteLayerFrom(CEditorContext& context, const QMimeData* data);
