/// The marks that fade in and out, one after another, each time the title is shown. A tap or a key skips one.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

class Image;

class GameSplash : public Component {
public:
    Event<> onComplete;

    /// Ends the splash without completing it.
    void Hide();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnUpdate() override;

    const std::vector<Handle<Image>>& logos() const;
    void Next();
    void StartElement();
    Routine FadeImage(Handle<Image> image, const Curve* curve);

    Handle<Node> _container;
    std::vector<Handle<Image>> _logosAmbrel;
    std::vector<Handle<Image>> _logosQuessa;
    Handle<Image> _background;
    Curve _logoCurve;
    Curve _backgroundCurve;

    /// The background's fade follows the last logo.
    size_t _currentLogo = 0;
    RoutineHandle _fadeImageCR;
};
