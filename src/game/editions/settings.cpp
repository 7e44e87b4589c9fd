/*
 * Reads the tuning of one difficulty and refuses some values that are out of range. LoadResource
 * hands the path to LoadRecord, and Describe binds each named field to its member, with the nested
 * types described by their own methods. The range checks stand after the fields they test, since
 * they look at the members once filled.
 */
#include "game/editions/settings.h"

#include "engine/data/fields.h"

void Settings::ExpansionSettings::Describe(Fields& fields) {
    fields("cost", cost);
    fields("population", population);
}

void Settings::ResidentSettings::Describe(Fields& fields) {
    fields("speed", speed);
    fields("duration", duration);
    fields("followDistance", followDistance);
    fields("waitDuration", waitDuration);
}

void Settings::Year::Describe(Fields& fields) {
    fields("name", name);
    fields("duration", duration);
    fields("spawnCurve", spawnCurve);
    fields("crisisStartMonth", crisisStartMonth);
    // Duration starts at 0, so a year that leaves it out fails here as well.
    if (duration <= 0) fields.Fail("a year needs a duration");
}

int Settings::Year::residentCount() const {
    int count = 0;
    // Skips the first and last keys. Writing i + 1 < size rather than i < size - 1 keeps an empty
    // curve from wrapping the unsigned size, so it counts 0. Each value is rounded before it is
    // added: three inner keys of 1.4 give 3, not 4.
    for (size_t i = 1; i + 1 < spawnCurve.keys.size(); ++i) count += RoundToInt(spawnCurve.keys[i].value);
    return count;
}

std::shared_ptr<Settings> Settings::LoadResource(const std::string& path) { return LoadRecord<Settings>(path); }

void Settings::Describe(Fields& fields) {
    fields("playerSpeed", playerSpeed);
    fields("wrongDepartmentApprovalPenalty", wrongDepartmentApprovalPenalty);
    fields("residentIgnoredApprovalPenalty", residentIgnoredApprovalPenalty);
    fields("residentRejectedApprovalPenalty", residentRejectedApprovalPenalty);
    fields("newsletterMinPop", newsletterMinPop);
    fields("newsletterGraphMinPop", newsletterGraphMinPop);
    fields("townshipPopThresholdUnit", townshipPopThresholdUnit);
    fields("crisisDuration", crisisDuration);
    fields("minPopulation", minPopulation);
    fields("lowApprovalPenaltyThreshold", lowApprovalPenaltyThreshold);
    fields("lowApprovalPenalty", lowApprovalPenalty);
    fields("requestGroupSize", requestGroupSize);
    fields("requestShuffleCount", requestShuffleCount);
    fields("minMaxPopulation", minMaxPopulation);
    fields("requestFreeStart", requestFreeStart);
    fields("requestFreeDistributed", requestFreeDistributed);
    fields("requestBadDistributed", requestBadDistributed);
    // A fraction, despite the name. At 0.5 half the duties stay; a value of 50 would make the
    // number to keep negative and grey out all but the answer.
    fields("percentOfBulletsToStrikeout", percentOfBulletsToStrikeout);
    fields("averagePurchases", averagePurchases);
    fields("averageProperty", averageProperty);
    fields("maxTax", maxTax);
    fields("defaultTax", defaultTax);
    fields("yearlyTaxApproval", yearlyTaxApproval);
    fields("monthlyTaxApproval", monthlyTaxApproval);
    fields("highTaxThreshold", highTaxThreshold);
    fields("lowTaxThreshold", lowTaxThreshold);
    fields("taxApprovalEffectProperty", taxApprovalEffectProperty);
    fields("taxApprovalEffectSales", taxApprovalEffectSales);
    fields("startingFunds", startingFunds);
    fields("startingPopulation", startingPopulation);
    fields("startingApproval", startingApproval);
    fields("expansions", expansions);
    fields("resident", resident);
    // The one field required here; the others have defaults in the struct.
    fields.Require("years", years);
    // The defaults, 7 here and 1 for crisisDuration, pass these checks, so a failure points to a
    // value given in data.
    if (requestGroupSize < 1) fields.Fail("requestGroupSize must be at least 1");
    if (crisisDuration < 1) fields.Fail("crisisDuration must be at least 1");
}
