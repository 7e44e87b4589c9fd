/*
 * Takes the figures of the game at the moment of showing, fills the certificate with them and
 * opens a prompt over it. The same figures are kept for the printer, so that a print matches the
 * sheet. Either back button hides the view.
 */
#include "game_views/end_game/certificate_view.h"

#include "engine/data/fields.h"
#include "engine/ui/button.h"
#include "framework/views/view_manager.h"
#include "game_views/end_game/certificate_printer.h"
#include "game_views/front/generic_message_view.h"

void CertificateView::Describe(Fields& fields) {
    fields.Require("certificate", _certificate);
    fields.Require("prefabPrinter", _prefabPrinter);
    fields.Require("buttonPrint", _buttonPrint);
    fields.Require("buttonBack", _buttonBack);
    fields.Require("buttonFullscreenBack", _buttonFullscreenBack);
    fields("mobileHeaderKey", mobileHeaderKey);
    fields("mobileContentKey", mobileContentKey);
    fields("mobileConfirmButtonKey", mobileConfirmButtonKey);
}

void CertificateView::OnCreate() {
    _certificatePrinter = &_prefabPrinter->Instantiate<CertificatePrinter>();
    _buttonPrint->onClick.Add(this, [this] { _certificatePrinter->Print(_content); });
    _buttonBack->onClick.Add(this, &CertificateView::Hide);
    _buttonFullscreenBack->onClick.Add(this, &CertificateView::Hide);
}

void CertificateView::OnDestroy() {
    // The printer was instantiated by this view, which therefore removes it; the handle is empty
    // if it was never made.
    if (_certificatePrinter) _certificatePrinter->node().Destroy();
}

void CertificateView::Show() {
    BaseView::Show();
    _content = Certificate::Content::OfCurrentGame();
    _certificate->SetContent(_content);

    // A screenshot works on every device, and comes out best without buttons in it.
    ViewManager::View<GenericMessageView>().Show(mobileHeaderKey, mobileContentKey, mobileConfirmButtonKey, {});
    _buttonBack->node().SetActive(false);
    _buttonPrint->node().SetActive(false);
    // With the other two buttons hidden, this one is left to close the view.
    _buttonFullscreenBack->node().SetActive(true);
}
