/// The picture, beside an Image, of the building that the chosen edition has for one department slot.
#pragma once

#include "engine/scene/component.h"
#include "game/game_types.h"

class CreationBuilding : public Component {
public:
    ServiceType service() const;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    LegacyServiceType _legacyServiceType = LegacyServiceType::Works;
    /// A folder of sprites named after departments, which are shown in place of the map's small ones.
    std::string _enlargements;
};
