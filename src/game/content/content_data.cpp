/*
 * Binds the columns of the content tables to run-time records and tells which edition a row
 * belongs to. Each versioned type first lets VersionedContentAsset read the tag, then fills its
 * `record`. What depends on the edition stays outside the record: a request or crisis keeps its
 * serviceBullet beside it, and LoadTable later picks the department from that.
 */
#include "game/content/content_data.h"

#include "engine/data/fields.h"
#include "engine/render/sprite.h"

void ServiceBulletData::Describe(Fields& fields) {
    fields("ambrelServiceId", ambrelServiceId);
    fields("quessaServiceId", quessaServiceId);
    // Required, because the key is both the text shown and what InternalBulletHint compares to
    // find the duty that answers.
    fields.Require("contentKey", contentKey);
}

void VersionedContentAsset::Describe(Fields& fields) { fields("GameVersion", GameVersion); }

// Compares only the start of the tag, ignoring ASCII case: "Quessa2" still counts as "quessa",
// while "Que" or an empty tag does not, being shorter than the word.
bool VersionedContentAsset::IsTagged(std::string_view word) const {
    return EqualsIgnoringAsciiCase(std::string_view(GameVersion).substr(0, word.size()), word);
}

void ServiceData::Describe(Fields& fields) {
    VersionedContentAsset::Describe(fields);
    // ContentManager finds services by this id and refuses a second row with the same one.
    fields.Require("id", record.id);
    fields("sharedKeyID", record.sharedKeyID);
    fields("deptNameKey", record.deptNameKey);
    // Some names in data differ from their members, as here and for old_bulletsKey. The tables use
    // the quoted name, so a member can be renamed freely but the string cannot.
    fields("deptTooltipKey", record.tooltipKey);
    fields("descriptionKey", record.descriptionKey);
    fields("old_bulletsKey", record.bulletsKey);
    fields("replacementTextKey", record.replacementTextKey);
    fields("serviceIcon", record.serviceIcon);
    fields("buildingSprite", record.buildingSprite);
    fields("isCenterService", isCenterService);

    // Only the text keys go into the record, in table order; the department ids of each bullet are
    // dropped. The loop appends, so it relies on a fresh object for each row, as LoadTable gives
    // it.
    std::vector<ServiceBulletData> serviceBullets;
    fields("serviceBullets", serviceBullets);
    for (const ServiceBulletData& bullet : serviceBullets) record.serviceBullets.push_back(bullet.contentKey);
}

void RequestData::Describe(Fields& fields) {
    VersionedContentAsset::Describe(fields);
    fields.Require("id", record.id);
    fields("titleKey", record.titleKey);
    fields("descriptionKey", record.descriptionKey);
    fields("minCost", record.minCost);
    fields("maxCost", record.maxCost);
    fields("impact", record.impact);
    fields("popEffect", record.popEffect);
    fields("bobbleVOGender", record.bobbleVOGender);
    fields("sameBobble", record.sameBobble);
    fields("newsletterKey", record.newsletterKey);
    // The record's service and serviceBulletKey are not read from the row. LoadTable derives both
    // from this bullet.
    fields.Require("serviceBullet", serviceBullet);
}

void EmergencyData::Describe(Fields& fields) {
    VersionedContentAsset::Describe(fields);
    fields.Require("id", record.id);
    fields("titleKey", record.titleKey);
    fields("descriptionKey", record.descriptionKey);
    fields("tutorialKey", record.tutorialKey);
    fields("tutorialDeptHeadLegacyId", record.tutorialDeptHeadLegacyId);
    fields("resolvedHeadlineKey", record.resolvedHeadlineKey);
    fields("resolvedContentKey", record.resolvedContentKey);
    fields("mismatchedHeadlineKey", record.mismatchedHeadlineKey);
    fields("mismatchedContentKey", record.mismatchedContentKey);
    fields("ignoredHeadlineKey", record.ignoredHeadlineKey);
    fields("ignoredContentKey", record.ignoredContentKey);
    fields("captionKey", record.captionKey);
    fields("cost", record.cost);
    fields("popLoss", record.popLoss);
    fields("imagePositive", record.imagePositive);
    fields.Require("serviceBullet", serviceBullet);
}

void ConstructionData::Describe(Fields& fields) {
    VersionedContentAsset::Describe(fields);
    fields.Require("id", record.id);
    fields("titleKey", record.titleKey);
    fields("descriptionKey", record.descriptionKey);
    // Fills newsletterKey, which RequestData reads under the member's own name.
    fields("newsletterFulfilledKey", record.newsletterKey);
    fields("structure", record.structure);
    fields("sound", record.sound);
    fields("cost", record.cost);
    fields("monthlyFunds", record.monthlyFunds);
    fields("monthlyPopulation", record.monthlyPopulation);
    fields("population", record.population);
    fields("approval", record.approval);
}

void NewsArticleData::Describe(Fields& fields) {
    VersionedContentAsset::Describe(fields);
    fields("headerKey", record.headerKey);
    fields("contentKey", record.contentKey);
}

void PresetNameData::Describe(Fields& fields) {
    VersionedContentAsset::Describe(fields);
    fields("categoryKey", record.categoryKey);
    fields("presetName", record.text);
}
