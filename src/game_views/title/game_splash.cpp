/*
 * Works through a queue of fades on one index: first the edition's logos, then the background,
 * then completion. OnEnable resets the images and starts the first fade. Each fade ends in Next,
 * which a key or pointer press also calls early, and StartElement picks what follows. One routine
 * handle holds the running fade, so a skipped one is replaced.
 */
#include "game_views/title/game_splash.h"

#include "engine/data/fields.h"
#include "engine/platform/input.h"
#include "engine/ui/image.h"
#include "engine/util/time.h"
#include "game/game.h"

void GameSplash::Describe(Fields& fields) {
    fields.Require("container", _container);
    fields.Require("logosAmbrel", _logosAmbrel);
    fields.Require("logosQuessa", _logosQuessa);
    fields.Require("background", _background);
    fields.Require("logoCurve", _logoCurve);
    fields.Require("backgroundCurve", _backgroundCurve);
}

void GameSplash::OnEnable() {
    for (const auto* edition : {&_logosAmbrel, &_logosQuessa}) {
        for (Image* logo : *edition) logo->SetAlpha(0);
    }
    _background->SetAlpha(1);
    _container->SetActive(true);
    _currentLogo = 0;
    StartElement();
}

void GameSplash::OnUpdate() {
    if (_container->activeInHierarchy() && (Input::anyKeyWentDown() || Input::pointerWentDown())) Next();
}

void GameSplash::Hide() {
    _fadeImageCR.Stop();
    _container->SetActive(false);
}

const std::vector<Handle<Image>>& GameSplash::logos() const { return Game::IsQuessa() ? _logosQuessa : _logosAmbrel; }

void GameSplash::Next() {
    // A skipped fade stops midway, so its logo is cleared here or it would stay visible.
    if (_currentLogo < logos().size()) logos()[_currentLogo]->SetAlpha(0);
    ++_currentLogo;
    StartElement();
}

// With two logos, indices 0 and 1 fade a logo, 2 fades the background, and 3 hides the splash and
// raises onComplete.
void GameSplash::StartElement() {
    if (_currentLogo < logos().size()) {
        _fadeImageCR.Replace(this, FadeImage(logos()[_currentLogo], &_logoCurve));
    } else if (_currentLogo == logos().size()) {
        _fadeImageCR.Replace(this, FadeImage(_background, &_backgroundCurve));
    } else {
        Hide();
        onComplete.Raise();
    }
}

Routine GameSplash::FadeImage(Handle<Image> image, const Curve* curve) {
    for (float time = 0; time < curve->duration();) {
        time += Time::deltaTime();
        image->SetAlpha(curve->Evaluate(time));
        co_await EndOfFrame();
    }
    // Lands on the curve's end value, even when the duration is zero and the loop never ran.
    image->SetAlpha(curve->Evaluate(curve->duration()));
    Next();
}
