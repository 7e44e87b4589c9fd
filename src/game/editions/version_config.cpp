/*
 * Reads what sets the editions apart and looks up how far a department's building is shifted on
 * its plot. The map and the creation view have separate lists of offsets, and both lookups go
 * through OffsetOf.
 */
#include "game/editions/version_config.h"

#include "engine/data/fields.h"

namespace {

// The first entry for a department wins, so a second one for it has no effect.
Vec2 OffsetOf(const std::vector<BuildingPlotConfig::ServiceBuildingOffsets>& offsets, ServiceType service) {
    for (const auto& entry : offsets) {
        if (entry.serviceType == service) return entry.offset;
    }
    return {};
}

}  // namespace

void BuildingPlotConfig::ServiceBuildingOffsets::Describe(Fields& fields) {
    // Without it the entry would stay at NONE and no real department would match it.
    fields.Require("serviceType", serviceType);
    fields("offset", offset);
}

// The shift is in x and y only; z stays 0.
Vec3 BuildingPlotConfig::GetMapOffset(ServiceType service) const { return {OffsetOf(mapOffsets, service), 0}; }

Vec2 BuildingPlotConfig::GetCreationUISpaceOffset(ServiceType service) const {
    return OffsetOf(creationViewOffsets, service);
}

void BuildingPlotConfig::Describe(Fields& fields) {
    fields("creationViewOffsets", creationViewOffsets);
    fields("mapOffsets", mapOffsets);
}

void VersionConfig::ExpansionVersionSettings::Describe(Fields& fields) {
    fields("availableStructures", availableStructures);
}

void VersionConfig::Describe(Fields& fields) {
    fields("versionCode", versionCode);
    fields("countyTypeSelection", countyTypeSelection);
    fields("titleTypeSelection", titleTypeSelection);
    fields("mapCameraClearColor", mapCameraClearColor);
    fields("allowCustomResidentPanicStates", allowCustomResidentPanicStates);
    fields("allowCustomCrisisScreenEffects", allowCustomCrisisScreenEffects);
    fields("allowCustomCrisisEnvironmentEffects", allowCustomCrisisEnvironmentEffects);
    // This and npcDepartmentHeads turn a legacy department into a ServiceType, while
    // buildingPlotConfig is looked up by ServiceType, so a legacy value must be converted first.
    fields("buildingPlots", buildingPlots);
    fields("buildingPlotConfig", buildingPlotConfig);
    fields("npcDepartmentHeads", npcDepartmentHeads);
    fields("expansions", expansions);
}

std::shared_ptr<VersionConfigs> VersionConfigs::LoadResource(const std::string& path) {
    return LoadRecord<VersionConfigs>(path);
}

// The field in data is the singular "edition", though it fills the whole list.
void VersionConfigs::Describe(Fields& fields) { fields.Require("edition", editions); }
