/*
 * Picks one of six faces for a typeface and its flags, and loads that face on first use. A loaded
 * face stays for the life of the object.
 */
#include "engine/text/fonts.h"

#include "engine/data/data_element.h"
#include "engine/resources/resources.h"
#include "engine/text/font.h"

namespace {

enum FaceIndex { REGULAR, BOLD, BLACK, ITALIC, BOLD_ITALIC, HEADING };
// Must keep the order of FaceIndex, which indexes it.
constexpr const char* FACE_FILES[] = {"regular", "bold", "black", "italic", "bold-italic", "heading"};

FaceIndex ChooseFace(Typeface typeface, bool bold, bool italic) {
    if (typeface == Typeface::Heading) return HEADING;
    // There are only two italic files, so even Black becomes bold italic.
    if (italic) return bold || typeface != Typeface::Regular ? BOLD_ITALIC : ITALIC;
    if (typeface == Typeface::Regular) return bold ? BOLD : REGULAR;
    return bold || typeface == Typeface::Black ? BLACK : BOLD;
}

}  // namespace

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

const Font& Fonts::Face(Typeface typeface, bool bold, bool italic) {
    const FaceIndex index = ChooseFace(typeface, bold, italic);
    // A failed load leaves the slot empty, so the next call tries again.
    if (!_faces[index]) {
        const std::string path = std::string("Fonts/") + FACE_FILES[index] + ".ttf";
        std::optional<std::string> bytes = Resources::Get().ReadFile(path);
        if (!bytes) throw DataError(path + ": there is no such file");
        _faces[index] = std::make_unique<Font>(std::move(*bytes));
    }
    return *_faces[index];
}
