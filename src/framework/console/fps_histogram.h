/// A graph of the recent frame rate, with the current rate and frame time in words.
#pragma once

#include "engine/scene/component.h"

class Label;
class LineRenderer;
class RectTransform;

namespace Ostrand::Util {

class FPSHistogram : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override { _fpsHistory.assign(std::max(_historyLength, 1), 0); }
    void OnUpdate() override;

    Handle<Label> _textTime;
    Handle<Label> _textFPS;
    Handle<LineRenderer> _lineRenderer;  ///< Its origin is the graph's bottom left corner.
    Handle<RectTransform> _graph;
    int _historyLength = 300;
    float _deltaTime = 0;
    std::vector<float> _fpsHistory;
};

}  // namespace Ostrand::Util
