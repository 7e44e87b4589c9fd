#pragma once

#include <string>

/// Times the start and the busiest frames of the real game in a real window, and returns one line of JSON.
std::string Bench(const std::string& dataFolder);
