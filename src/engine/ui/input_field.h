/// A line of text that the player types.
#pragma once

#include "engine/ui/line_editor.h"
#include "engine/ui/selectable.h"

class Label;

class InputField : public Selectable, public DragHandler {
public:
    /// Raised on any change, by the player or by code. A handler may set the text again.
    Event<const std::string&> onValueChanged;
    /// The player pressed Return.
    Event<const std::string&> onSubmit;

    const std::string& text() const { return _text; }
    void SetText(std::string_view text);
    /// As shown: masked, for a password.
    std::string shownText() const;
    /// In characters; 0 is no limit.
    void SetCharacterLimit(int limit);

    bool isFocused() const;
    void Focus();
    void Blur();
    void MoveCaretToEnd();

    /// Called for each keystroke while the field has the focus.
    void HandleKeystroke(const Keystroke& keystroke);
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    void OnLoaded() override;
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void TakeEdit();
    void FocusNextField();
    void ShowText();
    void ShowCaret();
    /// Where the caret stands before that character, from the start of the text.
    float OffsetOf(size_t position) const;
    size_t PositionAt(Vec2 pixel) const;

    std::string _text;
    int _characterLimit = 0;
    bool _password = false;
    /// As wide as its text, at the left of a clipping parent. The caret and the selection are its children.
    Handle<Label> _label;
    Handle<RectTransform> _caret;
    Handle<RectTransform> _selection;
    Handle<Node> _placeholder;
    Handle<Node> _whenFocused;

    LineEditor _editor;
    double _lastEdit = 0;
};
