/// The game's typefaces, each loaded when it is first used.
#pragma once

#include <array>
#include <memory>

#include "engine/util/service.h"

class Font;

enum class Typeface { Regular, Bold, Black, Heading };

class Fonts : public Service<Fonts> {
public:
    Fonts();
    ~Fonts();

    /// Bold is one weight heavier than the typeface. Headings have a single face.
    const Font& Face(Typeface typeface, bool bold = false, bool italic = false);

private:
    std::array<std::unique_ptr<Font>, 6> _faces;
};
