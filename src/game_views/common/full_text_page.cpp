/*
 * Turns a card's second page through one animator flag, "Open", which the two buttons and
 * SetOffered set.
 */
#include "game_views/common/full_text_page.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/ui/button.h"

void FullTextPage::Describe(Fields& fields) {
    fields.Require("animator", _animator);
    fields.Require("buttonOpen", _buttonOpen);
    fields.Require("buttonClose", _buttonClose);
}

void FullTextPage::OnCreate() {
    _buttonOpen->onClick.Add(this, [this] { SetOpen(true); });
    _buttonClose->onClick.Add(this, &FullTextPage::Close);
}

void FullTextPage::SetOffered(bool isOffered) {
    _buttonOpen->node().SetActive(isOffered);
    // Without its button the page has nothing more to offer, so a card that changes to a short
    // text turns back by itself.
    if (!isOffered) Close();
}

void FullTextPage::SetOpen(bool isOpen) { _animator->SetBool("Open", isOpen); }
