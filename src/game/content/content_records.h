#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/util/math.h"
#include "framework/localization/localization_key.h"
#include "framework/names.h"
#include "game/game_types.h"

// The chosen edition's content, as the game reads it. ContentManager makes and owns these records.

class Sprite;

/// Something a resident asks for.
struct ContentRequest {
    std::string id;
    LocalizationKey titleKey;
    LocalizationKey descriptionKey;
    /// The cost asked grows with the population, from the one to the other.
    int minCost = 0;
    int maxCost = 0;
    /// The change of approval when it is fulfilled; below 0 for an unpopular request.
    int impact = 0;
    int popEffect = 0;
    ServiceType service = ServiceType::NONE;
    GenderType bobbleVOGender = GenderType::Male;
    /// Whether the newsletter's story shows the very resident who asked.
    bool sameBobble = false;
    LocalizationKey newsletterKey;
    /// The duty that answers it.
    LocalizationKey serviceBulletKey;
};

struct ContentCrisis {
    enum class ArticleImage {
        WetRecords,
        SystemDown,
        StrangeIllness,
        Wildfire,
        Tornadoes,
        FreezingTemp,
        HurricaneQS,
        WashedOutQS,
        Mismanaged,
    };

    CrisisType id = CrisisType::WetRecords;
    LocalizationKey titleKey;
    LocalizationKey descriptionKey;
    LocalizationKey tutorialKey;
    LegacyServiceType tutorialDeptHeadLegacyId = LegacyServiceType::Works;
    LocalizationKey resolvedHeadlineKey;
    LocalizationKey resolvedContentKey;
    LocalizationKey mismatchedHeadlineKey;
    LocalizationKey mismatchedContentKey;
    LocalizationKey ignoredHeadlineKey;
    LocalizationKey ignoredContentKey;
    LocalizationKey captionKey;
    int cost = 0;
    /// Added to the population when it is ignored or mishandled, so below 0.
    int popLoss = 0;
    ServiceType service = ServiceType::NONE;
    LocalizationKey serviceBulletKey;
    ArticleImage imagePositive = ArticleImage::Mismanaged;
};

/// Something to build on an expansion's plot.
struct ContentConstruction {
    /// In lower case, the name of the sound that building it plays.
    enum class SoundType {
        Airport,
        Bus,
        Clinic,
        Convention,
        Ferriswheel,
        Firehouse,
        Library,
        Park,
        Stadium,
        Veggies,
        Waterplant,
    };

    std::string id;
    LocalizationKey titleKey;
    LocalizationKey descriptionKey;
    StructureType structure = StructureType::None;
    SoundType sound = SoundType::Park;
    LocalizationKey newsletterKey;
    int cost = 0;
    int monthlyFunds = 0;
    int monthlyPopulation = 0;
    /// These two apply once, when it is built.
    int population = 0;
    int approval = 0;
};

/// An article that the year-end newsletter may print.
struct ContentArticle {
    LocalizationKey headerKey;
    LocalizationKey contentKey;
};

/// A name that the wizard suggests for the county.
struct ContentPresetName {
    LocalizationKey categoryKey;
    std::string text;
};

/// A department.
struct ContentService {
    /// The duties in the current language, as rich text in which no duty is broken across lines.
    std::string GetBulletString() const;
    /// The same with some duties greyed out, never the one that answers. The same question always greys the same ones.
    std::string GetBulletStringHint(const ContentRequest& request, Color standardTextColor) const;
    std::string GetBulletStringHint(const ContentCrisis& crisis, Color standardTextColor) const;
    std::string InternalBulletHint(int seed, const LocalizationKey& hintKey, Color standardTextColor) const;

    ServiceType id = ServiceType::NONE;
    LocalizationKey deptNameKey;
    LocalizationKey descriptionKey;
    LocalizationKey tooltipKey;
    LocalizationKey bulletsKey;
    /// The name as it reads inside a sentence.
    LocalizationKey replacementTextKey;
    /// A word for the department that both editions use, in text keys and voice-over suffixes.
    std::string sharedKeyID;
    std::shared_ptr<const Sprite> serviceIcon;
    std::shared_ptr<const Sprite> buildingSprite;
    /// The text keys of its duties.
    std::vector<LocalizationKey> serviceBullets;
};
