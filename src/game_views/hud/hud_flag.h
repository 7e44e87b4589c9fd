/// The note beside a meter that says by how much it changed, and why.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

class Animator;
class Image;
class Label;

class HudFlag : public Component {
public:
    /// The values of the animator's "Flag".
    enum class Type { Positive = 1, Negative };
    /// Asked again whenever the language changes.
    using Content = std::function<std::string()>;

    /// From the start of its removal until it is shown again.
    bool isRecycled() const { return _isRecycled; }

    void SetContent(Content content, Type type);
    void SetPositiveColor(Color color);
    void Show();
    void Hide(std::function<void(HudFlag&)> onComplete);
    /// Joins the mount at once, and glides there from where it is.
    void MoveTo(Node& mount, const Curve& curve, Action onArrival);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Refresh();
    void HandleOff();

    Handle<Animator> _animator;
    Handle<Label> _textPositive;
    Handle<Label> _textNegative;
    Handle<Image> _containerPositive;
    Handle<Image> _containerNegative;

    Type _type = Type::Positive;
    Content _currentContentFunc;
    std::function<void(HudFlag&)> _hideComplete;
    RoutineHandle _move;
    bool _isRecycled = false;
};
