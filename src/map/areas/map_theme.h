/*
 * Holds a version code and the expansion areas that go with it, both read-only to callers.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Expansion;

/// One edition's landscape, with its expansion areas.
class MapTheme : public Component {
public:
    const std::string& versionCode() const { return _versionCode; }
    // A reference to the theme's own list, not a copy.
    const std::vector<Handle<Expansion>>& expansions() const { return _expansions; }

    void Describe(Fields& fields) override;

private:
    std::string _versionCode = "AMB";
    std::vector<Handle<Expansion>> _expansions;
};
