#include "engine/ui/line_editor.h"

#include "engine/platform/input.h"
#include "engine/util/utf8.h"

void LineEditor::SetText(std::string_view text) {
    const size_t caret = _caret;
    _mark = 0;
    _caret = _characters.size();
    ReplaceSelection(text);
    MoveCaret(caret);
}

void LineEditor::MoveCaret(size_t position, bool selecting) {
    _caret = std::min(position, _characters.size());
    if (!selecting) _mark = _caret;
}

void LineEditor::Apply(const Keystroke& keystroke) {
    if (!keystroke.text.empty()) return ReplaceSelection(keystroke.text);

    const bool collapses = hasSelection() && !keystroke.shift;
    switch (keystroke.key) {
        case Key::Left: return MoveCaret(collapses ? selectionBegin() : Before(keystroke.control), keystroke.shift);
        case Key::Right: return MoveCaret(collapses ? selectionEnd() : After(keystroke.control), keystroke.shift);
        case Key::Home: return MoveCaret(0, keystroke.shift);
        case Key::End: return MoveCaret(_characters.size(), keystroke.shift);
        case Key::Backspace:
        case Key::Delete:
            if (!hasSelection()) {
                _caret = keystroke.key == Key::Delete ? After(keystroke.control) : Before(keystroke.control);
            }
            return ReplaceSelection("");
        case Key::A:
            if (keystroke.control) {
                _mark = 0;
                _caret = _characters.size();
            }
            return;
        default: return;
    }
}

size_t LineEditor::Before(bool byWord) const {
    if (_caret == 0) return 0;
    size_t position = _caret - 1;
    while (byWord && position > 0 && _characters[position - 1] != U' ') --position;
    return position;
}

size_t LineEditor::After(bool byWord) const {
    size_t position = std::min(_caret + 1, _characters.size());
    while (byWord && position < _characters.size() && _characters[position] != U' ') ++position;
    return position;
}

void LineEditor::ReplaceSelection(std::string_view text) {
    const size_t begin = selectionBegin();
    _characters.erase(begin, selectionEnd() - begin);

    std::u32string added = Utf8::Decode(text);
    std::erase_if(added, [](char32_t character) { return character < U' ' || character == U'\x7F'; });
    if (_limit > 0) added.resize(std::min(added.size(), _limit - std::min(_limit, _characters.size())));
    _characters.insert(begin, added);
    MoveCaret(begin + added.size());
}
