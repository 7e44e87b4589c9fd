/*
 * Turns the slot's legacy service type into the edition's department, then gives the Image on the
 * same node that department's picture and shifts the node by the edition's offset.
 */
#include "game_views/creation/creation_building.h"

#include "engine/data/fields.h"
#include "engine/ui/image.h"
#include "game/game.h"

void CreationBuilding::Describe(Fields& fields) {
    fields.Require("legacyServiceType", _legacyServiceType);
    fields("enlargements", _enlargements);
}

ServiceType CreationBuilding::service() const { return Game::GameVersion().buildingPlots.Convert(_legacyServiceType); }

void CreationBuilding::OnCreate() {
    const ContentService* department = Game::instance->content.GetService(service());
    if (!department) throw DataError(description() + " pictures a department that the edition lacks");
    const SpritePtr enlarged = Resources::Load<Sprite>(_enlargements + "/" + std::string(EnumName(service())));
    Handle<Image>(GetComponent<Image>())->SetSprite(enlarged ? enlarged : department->buildingSprite);
    const Vec2 offset = Game::GameVersion().buildingPlotConfig.GetCreationUISpaceOffset(service());
    // Adds to the position from the layout, so a second run would shift the node twice. The depth
    // stays as it was.
    node().SetLocalPosition(node().localPosition() + Vec3(offset.x, offset.y, 0));
}
