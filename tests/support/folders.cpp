/*
 * Builds paths from folders that macros fix at compile time.
 */
#include "support/folders.h"

std::string AssetFolder() { return COUNTY_ASSETS; }
std::string TestPath(const std::string& relative) { return COUNTY_TESTS "/" + relative; }
