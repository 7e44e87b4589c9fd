#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/enum_names.h"
#include "engine/util/math.h"
#include "game/game_types.h"

class Fields;
class Sprite;

/// One value for each legacy department. In data each is a field named after its department.
template <class Value>
struct LegacySlots {
    /// Anything that is not a department counts as Works.
    const Value& Convert(LegacyServiceType legacy) const {
        const auto index = static_cast<size_t>(legacy);
        return slots[index < slots.size() ? index : 0];
    }

    void Describe(auto& fields) {
        for (const auto& [legacy, name] : EnumMembers<LegacyServiceType>()) {
            fields(name, slots[static_cast<size_t>(legacy)]);
        }
    }

    std::array<Value, EnumMembers<LegacyServiceType>().size()> slots{};
};

using ServiceIdConverter = LegacySlots<ServiceType>;
using SpriteVersionConverter = LegacySlots<std::shared_ptr<const Sprite>>;

/// How far an edition's buildings stand from the middle of their plots.
struct BuildingPlotConfig {
    struct ServiceBuildingOffsets {
        ServiceType serviceType = ServiceType::NONE;
        Vec2 offset;

        void Describe(Fields& fields);
    };

    /// Both are zero for a department that is not listed.
    Vec3 GetMapOffset(ServiceType service) const;
    Vec2 GetCreationUISpaceOffset(ServiceType service) const;
    void Describe(Fields& fields);

    std::vector<ServiceBuildingOffsets> creationViewOffsets;
    std::vector<ServiceBuildingOffsets> mapOffsets;
};

/// What sets one edition apart, besides its content.
struct VersionConfig {
    static constexpr const char* AMBREL = "AMB";
    static constexpr const char* QUESSA = "QS";

    struct ExpansionVersionSettings {
        /// The ids of the constructions offered on the area's plot.
        std::vector<std::string> availableStructures;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields);

    std::string versionCode = AMBREL;
    std::vector<CountyType> countyTypeSelection;
    std::vector<TitleType> titleTypeSelection;
    Color mapCameraClearColor = Color::Black();
    bool allowCustomResidentPanicStates = true;
    bool allowCustomCrisisScreenEffects = true;
    bool allowCustomCrisisEnvironmentEffects = true;
    ServiceIdConverter buildingPlots;
    BuildingPlotConfig buildingPlotConfig;
    ServiceIdConverter npcDepartmentHeads;
    std::vector<ExpansionVersionSettings> expansions;
};

/// The resource that lists every edition.
struct VersionConfigs {
    static std::shared_ptr<VersionConfigs> LoadResource(const std::string& path);
    void Describe(Fields& fields);

    std::vector<VersionConfig> editions;
};
