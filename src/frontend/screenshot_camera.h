/// Takes pictures of a fixed size with the camera on its node.
#pragma once

#include "engine/scene/component.h"
#include "framework/toolkit/ref.h"

class Texture;

class ScreenshotCamera : public Component {
public:
    /// Takes a picture when the frame ends.
    void PrintScreen() { StartRoutine(Print()); }
    /// The last picture that PrintScreen took, as a PNG file in base64.
    const std::string& lastPrint() const { return _lastPrint; }

    /// Fills the box's RGBA texture, at that texture's size, when the frame ends.
    Routine TakeScreenshot(Varnel::Ref<std::shared_ptr<Texture>> texture);

    void Describe(Fields& fields) override;

private:
    Routine Print();

    int width = 1024;
    int height = 768;
    std::string _lastPrint;
};
