/*
 * Fits rectangles to a new template size, by scaling or by keeping them inside, and changes the
 * template's size with every layer in one undoable step. The first redo runs Fit on the live
 * document and takes the resulting header and layers as the after state. Undo and later redos
 * assign a State through Apply, which sets the header fields and the layers' snapshots inside one
 * ChangeStructure call and then calls HeaderWritten.
 */
#include "ScreenSizeCommand.h"

#include "document/TemplateDocument.h"
#include "model/CBaseObject.h"
#include "model/CObjectLayerList.h"

#include <algorithm>

namespace
{
// value × to / from, rounded half up, in integers: floor((2 × value × to + from) / (2 × from)).
std::int64_t ScaledCoordinate(std::int64_t value, std::int64_t to, std::int64_t from)
{
    // E.g. value 3, to 1, from 2 gives (6 + 2) / 4 = 2, so 1.5 rounds up to 2.
    const std::int64_t numerator = 2 * value * to + from;
    const std::int64_t denominator = 2 * from;
    const std::int64_t quotient = numerator / denominator;
    // Integer division truncates toward zero, so a negative numerator with a remainder is stepped
    // down once to reach the floor; e.g. value -2, to 1, from 3: numerator -1, quotient 0, result
    // -1, the nearest to -0.67.
    return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

// One axis of KeptInsideScreen: [start, end) no longer than `limit` and within [0, limit).
std::pair<std::int64_t, std::int64_t> KeptInside(std::int64_t start, std::int64_t end,
                                                 std::int64_t limit)
{
    // Length first, clamped to [0, limit], then the start, so that the whole span fits. E.g. limit
    // 100 and [90, 130): length 40, start 60, giving [60, 100).
    const std::int64_t length = std::clamp<std::int64_t>(end - start, 0, limit);
    const std::int64_t first = std::clamp<std::int64_t>(start, 0, limit - length);
    return {first, first + length};
}
} // namespace

Rect ScaledToScreen(const Rect& rect, QSize from, QSize to)
{
    // A zero or negative old size gives no factor to scale by, so the rectangle comes back
    // unchanged.
    if (from.width() <= 0 || from.height() <= 0)
        return rect;
    return MakeRect(ScaledCoordinate(rect.left, to.width(), from.width()),
                    ScaledCoordinate(rect.top, to.height(), from.height()),
                    ScaledCoordinate(rect.right, to.width(), from.width()),
                    ScaledCoordinate(rect.bottom, to.height(), from.height()));
}

Rect KeptInsideScreen(const Rect& rect, QSize to)
{
    // A negative size counts as zero, which puts both edges at 0.
    const auto [left, right] = KeptInside(rect.left, rect.right, std::max(to.width(), 0));
    const auto [top, bottom] = KeptInside(rect.top, rect.bottom, std::max(to.height(), 0));
    return MakeRect(left, top, right, bottom);
}

ScreenSizeCommand::ScreenSizeCommand(TemplateDocument& document, QSize size, LayerFit fit)
    : TemplateCommand(document), m_size(size), m_fit(fit)
{
    // The layers are fixed here; the entries of every State are matched to them by index.
    for (const auto& layer : *document.layers)
        m_layers.push_back(layer.get());
    m_before = Take();
}

ScreenSizeCommand::State ScreenSizeCommand::Take() const
{
    const TemplateDocument& document = Document();
    State state;
    state.header =
        HeaderState{document.template_width, document.template_height,
                    document.template_orientation, document.canvas_width, document.canvas_height};
    state.layers.reserve(m_layers.size());
    for (const CObjectLayer* layer : m_layers)
        state.layers.push_back(LayerSnapshot::Of(*layer));
    return state;
}

void ScreenSizeCommand::Apply(const State& state)
{
    TemplateDocument& document = Document();
    document.ChangeStructure(
        [&]
        {
            document.template_width = state.header.width;
            document.template_height = state.header.height;
            document.template_orientation = state.header.orientation;
            document.canvas_width = state.header.canvas_width;
            document.canvas_height = state.header.canvas_height;
            document.layers->SetScale(document.Scale());
            for (std::size_t i = 0; i < m_layers.size(); ++i)
                state.layers[i].ApplyTo(*m_layers[i]);
        });
    document.HeaderWritten();
}

void ScreenSizeCommand::Fit()
{
    TemplateDocument& document = Document();
    // Read before SetTemplateSize replaces it, since the scale factors need the old size.
    const QSize from(document.template_width, document.template_height);
    document.ChangeStructure(
        [&]
        {
            document.SetTemplateSize(m_size.width(), m_size.height());
            // The canvas for the new size on the screen the template is shown on; the document
            // says so once every layer follows.
            document.TemplateHeader::ComputeCanvasSize(document.Screen());
            const CanvasScale scale = document.Scale();
            document.layers->SetScale(scale);
            for (CObjectLayer* layer : m_layers)
            {
                const Rect old = layer->template_rect;
                const Rect fitted = m_fit == LayerFit::ScaleWithScreen
                                        ? ScaledToScreen(old, from, m_size)
                                        : KeptInsideScreen(old, m_size);
                layer->SetTemplateRect(fitted, scale, 0);
                // Under KeepPixels, the layer's fitted size is the area its objects are kept
                // inside.
                const QSize newLayer(SaturateToInt32(fitted.Width()),
                                     SaturateToInt32(fitted.Height()));
                // The objects' rectangles are the layer's own; each is set again, so that its
                // display rectangle follows the new canvas too.
                for (const auto& object : *layer->objects)
                {
                    const Rect r = object->GetTemplateRect();
                    object->SetTemplateRect(m_fit == LayerFit::ScaleWithScreen
                                                ? ScaledToScreen(r, from, m_size)
                                                : KeptInsideScreen(r, newLayer),
                                            scale);
                }
            }
        });
    document.HeaderWritten();
}

void ScreenSizeCommand::redo()
{
    if (!m_after)
    {
        const TemplateDocument& document = Document();
        if (m_size == QSize(document.template_width, document.template_height))
        {
            setObsolete(true);
            return;
        }
        Fit();
        // Taken after Fit, so later redos assign these values instead of fitting and rounding
        // again.
        m_after = Take();
        NoteSelectionAfter();
        return;
    }
    Apply(*m_after);
    ShowSelectionAfter();
}

void ScreenSizeCommand::undo()
{
    Apply(m_before);
    ShowSelectionBefore();
}
