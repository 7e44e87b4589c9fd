#pragma once

// The game's vocabulary. Saved games store these by name, so a member's spelling never changes, slips included.

/// A department of one edition.
enum class ServiceType {
    NONE = -1,
    worksAMB,
    treasuryAMB,
    clerkAMB,
    safetyAMB,
    humanAMB,
    healthAMB,
    recreationAMB,
    developmentAMB,
    educationAMB,
    conservationAMB,
    worksQS,
    assessQS,
    clerkQS,
    safetyQS,
    emergencyQS,
    healthQS,
    recreationQS,
    financeQS,
    humanQS,
    developmentQS,
};

/// A department's place in the scene (a plot, a portrait, a help topic), which each edition fills in its own way.
enum class LegacyServiceType {
    Works,
    FinanaceTreasury,
    ClerkRecords,
    SheriffSafetyJustice,
    Human,
    Health,
    Recreation,
    CommunityDevelopment,
    Education,
    EnvironmentLandConservation,
};

enum class CrisisType {
    WetRecords,
    FinanceSystemDown,
    StrangeIllness,
    Wildfire,
    Earthquake,
    FreezingTemp,
    TaxSystemDown,
    FoodContamination,
    WildfireQS,
    HurricaneQS,
    WetRecordsQS,
    FoodContaminationQS,
    WashedOutQS,
};

enum class CrisisResolutionType { Resolved, Ignored, Mismatched };

enum class TutorialType {
    FinanceMidYear,
    FinaceEndOfYear,
    FirstStructure,
    GameGoal,
    Department,
    Crisis,
    Approval,
    TaxButton,
    HelpButton,
};

enum class CountyType { County, Parish, Borough };

enum class TitleType { Executive, Supervisor, Commissioner, President, Chair, Judge };

/// Players know Hard as "Fast".
enum class DifficultyType { Normal, Hard };

enum class GenderType { Male, Female };

/// What stands on an expansion's plot.
enum class StructureType {
    None,
    Airport,
    BusStation,
    Clinic,
    CourtAnnex,
    FerrisWheel,
    FireStation,
    LargeInstitutional,
    Library,
    ParkPlayground,
    ParkVacant,
    RecyclingCenter,
    SmallInstitutional,
    Stadium,
    TransitionalHousing,
    VegetableGarden,
    WaterTreatment,
    SmallInstitutional02,
};

enum class MusicType { None = -1, Menu, Game, Crisis };

namespace DifficultyTypeExtensions {

/// The text key of a difficulty's name.
constexpr const char* ToDisplayKey(DifficultyType type) {
    constexpr const char* normalKey = "CertificateView/Stats/Normal";
    constexpr const char* fastKey = "CertificateView/Stats/Fast";
    return type == DifficultyType::Normal ? normalKey : fastKey;
}

}  // namespace DifficultyTypeExtensions
