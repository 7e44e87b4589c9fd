/*
 * Each update smooths the frame time, writes it and its reciprocal to two labels, and redraws the
 * line from a sliding window of rates. The window starts full of zeros and keeps its length,
 * because an update drops the oldest rate before it appends the newest.
 */
#include "framework/console/fps_histogram.h"

#include "engine/data/fields.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/util/time.h"
#include "framework/toolkit/format.h"

namespace Ostrand::Util {
namespace {

// The average moves a tenth of the way to each new frame time: from 10 ms, a frame of 20 ms gives
// 11 ms.
constexpr float SMOOTHING = 0.1f;
constexpr float SHORTEST_FRAME = 1e-6f;

}  // namespace

void FPSHistogram::Describe(Fields& fields) {
    fields.Require("textTime", _textTime);
    fields.Require("textFPS", _textFPS);
    fields.Require("lineRenderer", _lineRenderer);
    fields.Require("graph", _graph);
    fields("historyLength", _historyLength);
}

void FPSHistogram::OnUpdate() {
    // Starting from the first frame's own time keeps a false spike from flattening the graph.
    _deltaTime = Lerp(_deltaTime, Time::unscaledDeltaTime(), _deltaTime == 0 ? 1 : SMOOTHING);
    // A frame time of zero must not reach the division, so very short ones count as a rate of 0.
    const float rate = _deltaTime < SHORTEST_FRAME ? 0 : 1 / _deltaTime;
    _textTime->SetText(Utils::Format("{0:0.00}ms", _deltaTime * 1000));
    _textFPS->SetText(Utils::Format("{0:0.}fps", rate));

    _fpsHistory.erase(_fpsHistory.begin());
    _fpsHistory.push_back(rate);
    const float highest = *std::max_element(_fpsHistory.begin(), _fpsHistory.end());
    const Vec2 size = _graph->size();
    std::vector<Vec2> positions;
    for (const float sample : _fpsHistory) {
        // Dividing by the full count puts the last of 300 samples at 299/300 of the width.
        const float across = static_cast<float>(positions.size()) / static_cast<float>(_fpsHistory.size());
        positions.push_back(size * Vec2{across, InverseLerp(0, highest, sample)});
    }
    _lineRenderer->SetPoints(std::move(positions));
}

}  // namespace Ostrand::Util
