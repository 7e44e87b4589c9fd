/*
 * Renders a certificate into a texture and passes it to the page as a PNG in Base64. Camera and
 * canvas are switched on to make a picture and off again once its pixels are read.
 */
#include "game_views/end_game/certificate_printer.h"

#include "engine/data/fields.h"
#include "engine/platform/base64.h"
#include "engine/platform/page_calls.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"

void CertificatePrinter::Describe(Fields& fields) {
    fields.Require("certificate", _certificate);
    fields.Require("camera", _camera);
    fields.Require("canvas", _canvas);
    fields("width", _width);
    fields("height", _height);
}

void CertificatePrinter::Print(const Certificate::Content& content) {
    StopAllRoutines();
    StartRoutine(Print_CR(content));
}

// The content is taken by value, because the routine outlives the call to Print.
Routine CertificatePrinter::Print_CR(Certificate::Content content) {
    const auto target = std::make_shared<RenderTexture>(_width, _height);
    _camera->SetTarget(target);
    SetStudioActive(true);
    _certificate->SetContent(content);
    // Lets the frame finish, so that the new content is in place before the camera renders.
    co_await EndOfFrame();

    _camera->Render();
    const Bitmap picture = target->ReadPixels();
    SetStudioActive(false);
    _camera->SetTarget(nullptr);
    PageCalls::Call("printImage", Base64::Encode(EncodePng(picture)));
}

void CertificatePrinter::SetStudioActive(bool active) {
    _camera->node().SetActive(active);
    _canvas->node().SetActive(active);
}
