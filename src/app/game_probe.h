#pragma once

#include <string>

// What tools may ask of the running game. In a scene without one, both texts are empty.

/// The name of the state that the game is in.
std::string CurrentStateName();
/// The session as it would be saved now.
std::string CurrentSessionDocument();
