/// The base of every piece of shipped data: string tables, glossaries, credits and the game's content records.
#pragma once

#include "framework/names.h"

namespace Ostrand::Content {

class ContentAsset {
public:
    virtual ~ContentAsset() = default;
};

}  // namespace Ostrand::Content
