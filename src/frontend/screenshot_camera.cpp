/*
 * Renders the camera once into a temporary target and copies the pixels into the caller's texture.
 * Print does this with a texture of its own and keeps the encoded result.
 */
#include "frontend/screenshot_camera.h"

#include "engine/data/fields.h"
#include "engine/platform/base64.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"

void ScreenshotCamera::Describe(Fields& fields) {
    fields("width", width);
    fields("height", height);
}

Routine ScreenshotCamera::Print() {
    const auto texture = std::make_shared<Texture>(width, height);
    co_await TakeScreenshot(texture);
    _lastPrint = Base64::Encode(EncodePng(texture->ReadPixels()));
}

Routine ScreenshotCamera::TakeScreenshot(Varnel::Ref<std::shared_ptr<Texture>> texture) {
    const Handle<Camera> camera = GetComponent<Camera>();
    const auto target = std::make_shared<RenderTexture>(texture.Value->width(), texture.Value->height());
    co_await EndOfFrame();

    camera->SetTarget(target);
    camera->Render();
    // Without this the camera would go on drawing into the temporary target.
    camera->SetTarget(nullptr);

    Bitmap picture = target->ReadPixels();
    // Scales each colour by its alpha: a red of 200 at half opacity becomes about 100.
    picture.Premultiply();
    texture.Value->SetPixels(
        0, 0, picture.width, picture.height,
        {reinterpret_cast<const uint8_t*>(picture.pixels.data()), picture.pixels.size() * sizeof(Pixel)});
}
