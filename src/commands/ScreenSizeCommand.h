#pragma once

#include "LayerFit.h"
#include "LayerSnapshot.h"
#include "TemplateCommand.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// `rect` of a template of `from` in a template of `to`: each edge scaled by the factor of its
// axis, rounded half up (exactly, in integers, so that a doubling doubles).
Rect ScaledToScreen(const Rect& rect, QSize from, QSize to);
// `rect` inside an area of `to` from (0, 0): no larger than the area, and moved the least so that
// it lies within it.
Rect KeptInsideScreen(const Rect& rect, QSize to);

// A change of the template's size (Screen Size): the header's size, orientation and canvas, and
// every layer fitted to it, in one step. The first redo computes the new state; from then on undo
// and redo assign the states before and after, so that an undo gives back the very bytes the file
// had. A size equal to the present one makes no step.
class ScreenSizeCommand final : public TemplateCommand
{
public:
    ScreenSizeCommand(TemplateDocument& document, QSize size, LayerFit fit);

    void redo() override;
    void undo() override;

private:
    struct HeaderState
    {
        std::int32_t width = 0;
        std::int32_t height = 0;
        QString orientation;
        std::int32_t canvas_width = 0;
        std::int32_t canvas_height = 0;
    };
    struct State
    {
        HeaderState header;
        std::vector<LayerSnapshot> layers;
    };

    State Take() const;
    void Apply(const State& state);
    void Fit();

    QSize m_size;
    LayerFit m_fit;
    // The layers in list order; the list has the same ones whenever this step is undone or redone.
    std::vector<CObjectLayer*> m_layers;
    State m_before;
    std::optional<State> m_after;
};
