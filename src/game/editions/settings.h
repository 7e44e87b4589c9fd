#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "framework/toolkit/min_max.h"

class Fields;

/// The tuning of one difficulty. Tax rates are fractions, times are seconds and distances are map units.
struct Settings {
    struct ExpansionSettings {
        int cost = 0;
        int population = 0;

        void Describe(Fields& fields);
    };

    struct ResidentSettings {
        float speed = 0;
        float duration = 0;  ///< How long a resident waits before leaving.
        float followDistance = 0;
        float waitDuration = 0;  ///< How much longer when asked to wait.

        void Describe(Fields& fields);
    };

    struct Year {
        std::string name;
        float duration = 0;
        /// Each key but the first and the last releases its value in residents, at its fraction of the year.
        Curve spawnCurve;
        int crisisStartMonth = -1;  ///< Counted from 1; 0 for a year without a crisis.

        void Describe(Fields& fields);
        int residentCount() const;
    };

    static std::shared_ptr<Settings> LoadResource(const std::string& path);
    void Describe(Fields& fields);

    float playerSpeed = 0;
    int wrongDepartmentApprovalPenalty = 2;
    int residentIgnoredApprovalPenalty = 2;
    int residentRejectedApprovalPenalty = 2;
    int newsletterMinPop = 1000;
    int newsletterGraphMinPop = 1000;
    int townshipPopThresholdUnit = 1000;
    int crisisDuration = 1;  ///< In months.
    int minPopulation = 5000;
    int lowApprovalPenaltyThreshold = 20;
    int lowApprovalPenalty = 100;
    int requestGroupSize = 7;
    int requestShuffleCount = 2;
    /// The populations over which a request's cost rises from its least to its most.
    Utils::MinMaxInt minMaxPopulation;
    int requestFreeStart = 3;
    int requestFreeDistributed = 5;
    int requestBadDistributed = 5;
    float percentOfBulletsToStrikeout = 0.5f;
    int averagePurchases = 0;
    int averageProperty = 0;
    float maxTax = 0.1f;
    float defaultTax = 0.05f;
    int yearlyTaxApproval = 2;
    int monthlyTaxApproval = 2;
    float highTaxThreshold = 0.9f;
    float lowTaxThreshold = 0.1f;
    int taxApprovalEffectProperty = 7;  ///< Approval for each 0.1 by which the rate changes.
    int taxApprovalEffectSales = 7;
    int startingFunds = 0;
    int startingPopulation = 0;
    int startingApproval = 50;
    std::vector<ExpansionSettings> expansions;
    ResidentSettings resident;
    std::vector<Year> years;
};
