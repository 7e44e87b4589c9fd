/*
 * Binds a theme's version code and expansion list to its data.
 */
#include "map/areas/map_theme.h"

#include "engine/data/fields.h"
#include "map/areas/expansion.h"

void MapTheme::Describe(Fields& fields) {
    fields("versionCode", _versionCode);
    fields("expansions", _expansions);
}
