/// Shows the certificate of the term, for the player to take a screenshot of.
#pragma once

#include "framework/views/base_view.h"
#include "game_views/end_game/certificate.h"

class Button;
class CertificatePrinter;

class CertificateView : public BaseView {
public:
    // Reads the game anew, so the sheet follows its state at this call.
    void Show() override;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Handle<Certificate> _certificate;
    TemplatePtr _prefabPrinter;
    Handle<Button> _buttonPrint;
    Handle<Button> _buttonBack;
    Handle<Button> _buttonFullscreenBack;
    // Defaults, used unless the fields of the same names say otherwise.
    LocalizationKey mobileHeaderKey = "Core/Certificate/View";
    LocalizationKey mobileContentKey = "Core/Certificate/ScreenshotPrompt";
    LocalizationKey mobileConfirmButtonKey = "Core/Titlescreen/NewGame/Button/Confirm";

    // Made in OnCreate from _prefabPrinter, and destroyed with this view.
    Handle<CertificatePrinter> _certificatePrinter;
    // The figures from the last Show, which the printer is given too.
    Certificate::Content _content;
};
