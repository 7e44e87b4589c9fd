#pragma once

#include <string>

/// What the engine needs of the machine it runs on.
class Platform {
public:
    virtual ~Platform() = default;

    /// The folder that holds the baked "resources" and "streaming" folders.
    virtual std::string assetFolder() const = 0;
    /// Seconds on a clock that never goes back.
    virtual double monotonicSeconds() const = 0;
};
