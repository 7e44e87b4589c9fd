/// Draws a certificate off the screen, and hands the picture to the hosting page to print.
#pragma once

#include "game_views/end_game/certificate.h"

class Camera;
class Canvas;

class CertificatePrinter : public Component {
public:
    /// A picture that is still being made is given up for this one.
    void Print(const Certificate::Content& content);

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override { SetStudioActive(false); }

    Routine Print_CR(Certificate::Content content);
    void SetStudioActive(bool active);

    Handle<Certificate> _certificate;
    Handle<Camera> _camera;
    Handle<Canvas> _canvas;
    int _width = 1024;
    int _height = 768;
};
