#pragma once

#include <string>

/// The baked assets.
std::string AssetFolder();
/// A path under tests/, for fixtures.
std::string TestPath(const std::string& relative);
