/*
 * Replaces the sprite on the node's picture component when the Optimizer rates the device High; on
 * other devices the sprite stays as it is. The Optimizer instance has to exist before this
 * component is created, or nothing is swapped.
 */
#include "framework/behaviours/texture_switcher.h"

#include "engine/data/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/util/log.h"
#include "framework/toolkit/optimizer.h"

namespace Utils {

void TextureSwitcher::Describe(Fields& fields) {
    fields("sdPath", _sdPath);
    fields("hdPath", _hdPath);
}

void TextureSwitcher::OnCreate() {
    if (!Optimizer::instance) return Log::Error("[TextureSwitcher] An object with the Optimizer script must exist!");
    // The SD path is only tested for being filled in; the sprite behind it is not loaded here.
    if (_sdPath.empty()) return Log::Error("[TextureSwitcher] Invalid sprite path! Did you update the sprite path?");
    if (Optimizer::instance->deviceType != Optimizer::DeviceType::High) return;

    // Generic, because Image and SpriteRenderer are separate types that both offer SetSprite.
    const auto swapSprite = [this](auto& holder) {
        holder.SetSprite(nullptr);  // First, so that the two pictures are never in memory together.
        Resources::UnloadUnused();
        holder.SetSprite(LoadHDTexture());
    };
    // Image wins: on a node that has both, the SpriteRenderer is left untouched.
    if (auto* image = GetComponent<Image>()) {
        swapSprite(*image);
    } else if (auto* renderer = GetComponent<SpriteRenderer>()) {
        swapSprite(*renderer);
    }
}

SpritePtr TextureSwitcher::LoadHDTexture() const {
    SpritePtr sprite = Resources::Load<Sprite>(_hdPath);
    if (!sprite) Log::Error("[TextureSwitcher] Unable to get sprite at path '{}'!", _hdPath);
    return sprite;
}

}  // namespace Utils
