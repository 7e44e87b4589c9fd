#include "map/static_map_renderer.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/util/log.h"
#include "framework/toolkit/optimizer.h"
#include "game/game.h"

void StaticMapRenderer::Describe(Fields& fields) {
    fields("camera", _camera);
    fields("staticObjects", _staticObjects);
    fields.Require("meshRenderer", _meshRenderer);
}

void StaticMapRenderer::OnStart() {
    // As wide as the device allows, and only as tall as the bake camera's view needs to keep its pixels square.
    const int width = Utils::Optimizer::instance->deviceType == Utils::Optimizer::DeviceType::High ? 2048 : 1024;
    const float aspect = _camera && _camera->aspect() > 0 ? _camera->aspect() : 1;
    _renderTexture = std::make_shared<RenderTexture>(width, std::min(width, RoundToInt(width / aspect)));
    if (_camera) _camera->node().SetActive(false);
    _meshRenderer->SetSprite(std::make_shared<Sprite>(_renderTexture));
    Renderer::Get().onContextReset.Add(this, [this] { _pictureLost = true; });
}

// A hidden map cannot be baked, so a picture lost with the GL context is made again when it is next seen.
void StaticMapRenderer::OnLateUpdate() {
    if (_pictureLost && _meshRenderer->isActiveAndEnabled()) UpdateTexture(false);
}

void StaticMapRenderer::UpdateTexture(bool renderAll) {
    if (!_camera || !_renderTexture) return;
    _meshRenderer->node().SetActive(false);
    SetStaticObjectsActive(true);

    _camera->SetCullingMask(renderAll ? LayerMask{"StaticMap", "Default", "Resident"} : LayerMask{"StaticMap"});
    _camera->SetBackgroundColor(Game::instance->camMain().backgroundColor());
    _camera->SetTarget(_renderTexture);
    {
        // Unlocking an area bakes while the live map's pages are loaded; the two sets need not be held together.
        const SpriteLibrary::DrawingApart apart;
        _camera->Render();
    }
    _pictureLost = false;

    SetStaticObjectsActive(false);
    _meshRenderer->node().SetActive(true);
}

void StaticMapRenderer::SetStaticObjectsActive(bool active) {
    for (Node* object : _staticObjects) {
        if (object) {
            object->SetActive(active);
        } else {
            Log::Warning("[StaticMapRenderer] there is a missing reference!");
        }
    }
}
