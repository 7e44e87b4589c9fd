#pragma once

#include <iosfwd>

class Driver;

/// What `playtest drive` understands, for its help.
extern const char* const DRIVE_HELP;

/// Reads a command from each line until the input ends, and answers each with one line of JSON.
void Drive(Driver& driver, std::istream& commands, std::ostream& answers);
