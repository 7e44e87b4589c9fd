#include "app/game_probe.h"

std::string CurrentStateName() { return {}; }

std::string CurrentSessionDocument() { return {}; }
