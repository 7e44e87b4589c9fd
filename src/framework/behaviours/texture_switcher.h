/// On a high-tier device, swaps the sprite of its node for a finer one when it is created.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Utils {

class TextureSwitcher : public Component {
public:
    const std::string& sdPath() const { return _sdPath; }
    const std::string& hdPath() const { return _hdPath; }

    /// Logs an error and returns null when there is no such sprite.
    SpritePtr LoadHDTexture() const;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::string _sdPath;
    std::string _hdPath;
};

}  // namespace Utils
