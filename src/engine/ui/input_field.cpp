/*
 * Runs a one-line text box on top of a LineEditor, which holds the characters, the caret and the
 * selection. Every change goes through the editor, and TakeEdit then copies the outcome to
 * `_text`, refreshes the label and raises the event. The focus is a single pointer kept by Ui, so
 * focusing one field means blurring the other first. While focused, ShowCaret runs on each late
 * update to blink the caret and slide the text.
 */
#include "engine/ui/input_field.h"

#include "engine/data/fields.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "engine/util/time.h"
#include "engine/util/utf8.h"

namespace {

constexpr char32_t MASK = U'•';
constexpr double BLINK_SECONDS = 1;

}  // namespace

void InputField::SetText(std::string_view text) {
    _editor.SetText(text);
    if (!isFocused()) MoveCaretToEnd();
    TakeEdit();
}

std::string InputField::shownText() const {
    // One mark for each character, not each byte, so that positions in the label still match those
    // in the editor.
    return _password ? Utf8::Encode(std::u32string(_editor.characters().size(), MASK)) : _text;
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit;
    // A negative limit would wrap round to a huge size_t. Setting the text again puts it through
    // the editor under the new limit, which may raise onValueChanged.
    _editor.SetLimit(static_cast<size_t>(std::max(limit, 0)));
    SetText(_text);
}

bool InputField::isFocused() const { return Ui::Get().focus() == this; }

void InputField::Focus() {
    if (isFocused() || !isActiveAndEnabled() || !IsInteractable()) return;
    // Must come before SetFocus: once the focus has moved, the other's Blur would return at once
    // and leave its caret showing.
    if (InputField* other = Ui::Get().focus()) other->Blur();
    Ui::Get().SetFocus(this);
    _lastEdit = Time::unscaledTime();
    ShowCaret();
}

void InputField::Blur() {
    // OnDisable calls this on any field, and without the check it would end the text entry of
    // another one.
    if (!isFocused()) return;
    Ui::Get().SetFocus(nullptr);
    Input::EndTextEntry();
    ShowCaret();
}

void InputField::MoveCaretToEnd() { _editor.MoveCaret(_editor.characters().size()); }

void InputField::HandleKeystroke(const Keystroke& keystroke) {
    if (!IsInteractable() || keystroke.key == Key::Escape) return Blur();
    if (keystroke.key == Key::Tab) return FocusNextField();
    if (keystroke.key == Key::Return) {
        if (Input::isTouch()) Blur();  // Puts the on-screen keyboard away.
        // A held Return submits once. The handler gets a copy, as it may set the text while it
        // still reads its argument.
        if (!keystroke.isRepeat) onSubmit.Raise(std::string(_text));
        return;
    }
    _editor.Apply(keystroke);
    TakeEdit();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    _editor.MoveCaret(PositionAt(event.position));
    // Focus returns early for a field that already has it, so the blink is restarted here too.
    _lastEdit = Time::unscaledTime();
    Focus();
}

void InputField::OnDrag(const PointerEvent& event) { _editor.MoveCaret(PositionAt(event.position), true); }

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    // Goes straight to `_text`, past the editor; OnLoaded hands it over by way of
    // SetCharacterLimit.
    if (fields.reading()) fields("text", _text);
    fields("characterLimit", _characterLimit);
    fields("password", _password);
    fields.Require("label", _label);
    fields.Require("caret", _caret);
    fields.Require("selection", _selection);
    fields("placeholder", _placeholder);
    fields("whenFocused", _whenFocused);
}

void InputField::OnLoaded() {
    Selectable::OnLoaded();
    // Typed mark-up has to stay as it is, since the caret counts on one glyph for each character.
    _label->SetRichText(false);
    SetCharacterLimit(_characterLimit);
    // Needed although SetCharacterLimit sets the text, because TakeEdit stops when the text comes
    // back unchanged.
    ShowText();
    ShowCaret();
}

void InputField::OnLateUpdate() {
    if (!isFocused()) return;
    if (!IsInteractable()) return Blur();
    ShowCaret();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Blur();
}

void InputField::TakeEdit() {
    // Before the comparison, so that moving the caret also restarts the blink.
    _lastEdit = Time::unscaledTime();
    const std::string edited = Utf8::Encode(_editor.characters());
    if (std::exchange(_text, edited) == edited) return;
    ShowText();
    // Passes the local string, since a handler that sets the text again changes `_text`.
    onValueChanged.Raise(edited);
}

void InputField::FocusNextField() {
    std::vector<InputField*> fields = World::Get().FindComponents<InputField>();
    // From the third of A, B, C, D the order becomes C, D, A, B. The first other field that is
    // interactable and uncovered at its middle wins; if there is none, the focus stays.
    std::rotate(fields.begin(), std::find(fields.begin(), fields.end(), this), fields.end());
    for (InputField* field : fields) {
        const Rect area = field->widget().PixelRect();
        const Node* onTop = Ui::Get().WidgetAt(area.center());
        if (field != this && field->IsInteractable() && onTop && onTop->GetComponentInParent<InputField>() == field) {
            return field->Focus();
        }
    }
}

void InputField::ShowText() {
    _label->SetText(shownText());
    if (_placeholder) _placeholder->SetActive(_text.empty());
}

void InputField::ShowCaret() {
    const bool focused = isFocused();
    const bool selecting = _editor.selectionBegin() != _editor.selectionEnd();
    // Lit for the first half of each period: 1.2 seconds after an edit it shows, at 1.7 it does
    // not.
    const bool lit = std::fmod(Time::unscaledTime() - _lastEdit, BLINK_SECONDS) < BLINK_SECONDS / 2;
    _caret->node().SetActive(focused && lit && !selecting);
    _selection->node().SetActive(focused && selecting);
    if (_whenFocused) _whenFocused->SetActive(focused);
    Node& text = _label->node();
    if (!focused) return text.SetLocalPosition({});

    const float caret = OffsetOf(_editor.caret()), selection = OffsetOf(_editor.selectionBegin());
    _caret->node().SetLocalPosition({caret, 0});
    _selection->node().SetLocalPosition({selection, 0});
    _selection->SetWidth(OffsetOf(_editor.selectionEnd()) - selection);

    // Slides a long text just far enough to keep the caret in sight.
    const float room = text.parent()->GetComponentInParent<RectTransform>()->size().x - _caret->size().x;
    // With room for 100, a text of 250 and the caret at 180, the slide goes from 0 to -80, which
    // puts the caret at the right end. Back at 50, it becomes -50, the left end. The inner minimum
    // draws a shortened text back, so no gap stays open behind it.
    const float slide = std::max(text.localPosition().x, std::min(0.f, room - _label->widget().size().x));
    text.SetLocalPosition({std::max(-caret, std::min(slide, room - caret)), 0});
    Input::BeginTextEntry({widget().PixelRect(), _password});
}

float InputField::OffsetOf(size_t position) const {
    const auto glyphs = _label->layout().glyphs();
    if (glyphs.empty()) return 0;
    // The position after the last character has no glyph, so it takes the right edge of the last
    // one.
    return position < glyphs.size() ? glyphs[position].pen.x : glyphs.back().pen.x + glyphs.back().width;
}

size_t InputField::PositionAt(Vec2 pixel) const {
    const float x = _label->widget().PixelToLocal(pixel).x - _label->TextRect().x;
    const auto glyphs = _label->layout().glyphs();
    // Counts the glyphs whose middle lies left of the pointer. With glyphs 10 wide, 14 gives
    // position 1 and 16 gives 2.
    const auto before = [x](const TextLayout::Glyph& glyph) { return glyph.pen.x + glyph.width / 2 < x; };
    return static_cast<size_t>(std::count_if(glyphs.begin(), glyphs.end(), before));
}
