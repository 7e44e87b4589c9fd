/*
 * Dresses one reusable room for a department by looking up its decor through sharedKeyID and
 * applying the sprites and colours to the images.
 */
#include "game_views/services/department_room.h"

#include "engine/data/fields.h"
#include "engine/ui/image.h"
#include "engine/util/log.h"
#include "game/content/content_records.h"

void DepartmentRoom::Decor::Describe(Fields& fields) {
    fields.Require("department", department);
    fields.Require("furniture", furniture);
    fields.Require("wall", wall);
    fields.Require("accent", accent);
    fields.Require("floor", floor);
}

void DepartmentRoom::Describe(Fields& fields) {
    fields.Require("decors", _decors);
    fields.Require("furniture", _furniture);
    fields.Require("wall", _wall);
    fields.Require("floor", _floor);
    fields("accents", _accents);
    fields("emblems", _emblems);
}

void DepartmentRoom::Furnish(const ContentService& service) {
    const auto decor = std::find_if(_decors.begin(), _decors.end(),
                                    [&](const Decor& each) { return each.department == service.sharedKeyID; });
    // Checked before the first change, so the room is not left half furnished. Of two decors with
    // the same department, the first is used.
    if (decor == _decors.end()) return Log::Error("[DepartmentRoom] No decor for {}", service.sharedKeyID);
    _furniture->SetSprite(decor->furniture);
    _wall->SetColor(decor->wall);
    _floor->SetColor(decor->floor);
    for (Image* accent : _accents) accent->SetColor(decor->accent);
    // Emblems take the service's own icon, so a decor needs no entry for them.
    for (Image* emblem : _emblems) emblem->SetSprite(service.serviceIcon);
}
