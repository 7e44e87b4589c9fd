/// A card's second page, which holds the whole of a description that the first page had to cut.
#pragma once

#include "engine/scene/component.h"

class Animator;
class Button;

class FullTextPage : public Component {
public:
    /// The button that turns to this page is shown only while there is more to read on it.
    void SetOffered(bool isOffered);
    void Close() { SetOpen(false); }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void SetOpen(bool isOpen);

    Handle<Animator> _animator;
    Handle<Button> _buttonOpen;
    Handle<Button> _buttonClose;
};
