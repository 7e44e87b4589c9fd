/// One pending sound of a character. Its owner steps the delay, so the sound waits while the character is paused.
#pragma once

#include "engine/scene/component.h"

class SFXCacher : public Component {
public:
    /// Replaces the pending sound. With no delay it plays at once.
    void Play(std::string name, float delay);
    void UpdateDelay(float timePassed);
    /// Plays the pending sound, if there is one, without waiting any longer.
    void PlaySFX();

private:
    std::string _sfxName;
    float _delay = 0;
};
