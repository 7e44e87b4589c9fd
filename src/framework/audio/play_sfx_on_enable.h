/// Plays a sound effect each time its node is switched on: `<PlaySFXOnEnable audioClip="ticker"/>`.
#pragma once

#include "engine/scene/component.h"

class PlaySFXOnEnable : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    std::string _audioClip;
};
