/// One line of text being edited: its characters, the caret and the selection, and what each key does to them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

struct Keystroke;

class LineEditor {
public:
    const std::u32string& characters() const { return _characters; }
    /// Keeps the caret where it is, as far as the new text allows.
    void SetText(std::string_view text);
    /// The most characters that the line holds; 0 is no limit.
    void SetLimit(size_t limit) { _limit = limit; }

    size_t caret() const { return _caret; }
    size_t selectionBegin() const { return std::min(_caret, _mark); }
    size_t selectionEnd() const { return std::max(_caret, _mark); }
    void MoveCaret(size_t position, bool selecting = false);

    void Apply(const Keystroke& keystroke);

private:
    bool hasSelection() const { return _caret != _mark; }
    size_t Before(bool byWord) const;
    size_t After(bool byWord) const;
    void ReplaceSelection(std::string_view text);

    std::u32string _characters;
    size_t _limit = 0;
    size_t _caret = 0;
    /// The other end of the selection.
    size_t _mark = 0;
};
