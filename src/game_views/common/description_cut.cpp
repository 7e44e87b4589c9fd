/*
 * Cuts a description to a budget that depends on the shape of the screen. Split breaks the text
 * into whole tags and single characters, CutDescription keeps as many of these pieces as fit, and
 * ClosingTagsOwed closes what the cut left open. The pieces are views into the text passed in, so
 * that text has to outlive them.
 */
#include "game_views/common/description_cut.h"

#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/util/utf8.h"
#include "framework/localization/language_manager.h"
#include "game_views/common/errand_labels.h"

namespace {

// A little below 16:9, which is about 1.78, so that rounding cannot push such a screen out of the
// wide class. A 4:3 screen, at 1.33, is narrow.
constexpr float WIDE_ASPECT = 1.7f;
constexpr float MEDIUM_ASPECT = 1.6f;

/// One whole tag, or one character.
struct Piece {
    // A lone '<' with no '>' after it is one character long and counts as text.
    bool isTag() const { return text.size() > 1 && text.front() == '<'; }

    std::string_view text;
    int units;
};

int Utf16Length(std::string_view text) {
    int units = 0;
    // Characters above 0xFFFF take a surrogate pair in UTF-16, hence 2.
    for (const char32_t character : Utf8::Decode(text)) units += character > 0xFFFF ? 2 : 1;
    return units;
}

std::vector<Piece> Split(std::string_view text) {
    std::vector<Piece> pieces;
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        const size_t tagEnd = text[start] == '<' ? text.find('>', start) : text.npos;
        Utf8::Next(text, offset);
        // Next has moved the offset past one character; for a tag it jumps on to just behind the
        // '>'.
        if (tagEnd != text.npos) offset = tagEnd + 1;
        const std::string_view piece = text.substr(start, offset - start);
        pieces.push_back({piece, Utf16Length(piece)});
    }
    return pieces;
}

/// The closing tags that lie behind the cut and whose opening tags do not.
std::string ClosingTagsOwed(const std::vector<Piece>& pieces, size_t cut) {
    std::string owed;
    std::vector<std::string> notOwed;
    for (size_t i = cut; i < pieces.size(); ++i) {
        const std::string_view tag = pieces[i].text;
        if (!pieces[i].isTag()) continue;
        if (!tag.starts_with("</")) {
            // The name ends at the first '=' or '>', so a color tag with a value is matched by its
            // plain closing tag.
            notOwed.push_back("</" + std::string(tag.substr(1, tag.find_first_of("=>") - 1)) + ">");
        } else if (const auto opened = std::find(notOwed.begin(), notOwed.end(), tag); opened != notOwed.end()) {
            notOwed.erase(opened);
        } else {
            // Opened before the cut. Keeping the order of the text keeps the nesting right.
            owed += tag;
        }
    }
    return owed;
}

}  // namespace

int DescriptionBudget::ForScreen() const {
    const float aspect = Screen::aspect();
    if (aspect >= WIDE_ASPECT || Application::isWeb()) return wide;
    return aspect >= MEDIUM_ASPECT ? medium : narrow;
}

std::string CutDescription(std::string_view text, int budget) {
    const std::vector<Piece> pieces = Split(text);
    int room = budget;
    // Tags are not visible, so their units are added to the budget: 5 letters inside a 3-unit and
    // a 4-unit tag fit a budget of 5, as 12 units in a room of 12.
    for (const Piece& piece : pieces) room += piece.isTag() ? piece.units : 0;

    size_t cut = 0;
    size_t lastSpace = text.npos;
    for (; cut < pieces.size() && pieces[cut].units <= room; ++cut) {
        room -= pieces[cut].units;
        if (pieces[cut].text == " ") lastSpace = cut;
    }
    if (cut == pieces.size()) return std::string(text);

    // Without a space lastSpace is npos, and the cut stays where it is. "one two three" with a
    // budget of 8 stops at the space at index 7 and gives "one two...".
    cut = std::min(cut, lastSpace);
    std::string shown;
    for (size_t i = 0; i < cut; ++i) shown += pieces[i].text;
    return shown + ClosingTagsOwed(pieces, cut) + "...";
}

bool ShowCutDescription(LocalizedText& label, const LocalizationKey& key, int budget) {
    const std::string full = Localize(key);
    const std::string shown = CutDescription(full, budget);
    WriteGlossed(label, shown);
    return shown != full;
}
