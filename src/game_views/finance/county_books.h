/// The sums that the finance report reads out of the session's yearly records.
#pragma once

#include "game/game.h"

namespace CountyBooks {

constexpr int MONTHS = 12;

inline int YearCount() { return static_cast<int>(Game::instance->settings().years.size()); }

/// Empty for a year that the game does not have.
inline Session::StateYear Year(int year) {
    return year >= 0 && year < YearCount() ? Game::instance->session.GetYear(year) : Session::StateYear();
}

inline int Remaining(int year) { return Year(year).remainingFunds(); }

/// What the year has had to spend or, if it has yet to begin, will begin with.
inline int Funds(int year) { return Year(year).fundsEarned != 0 ? Year(year).fundsEarned : Remaining(year - 1); }

}  // namespace CountyBooks
