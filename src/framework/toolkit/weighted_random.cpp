/*
 * Draws an index in proportion to its weight, by turning weights into running sums that end near 1
 * and searching them for a random number. WeightedRandom converts its one list on construction.
 * ProbabilityTransitionModel keeps a row for each state, which has to be filled with Set() and
 * converted by Prepare() before Transition() can draw. The conversion overwrites the weights in
 * place.
 */
#include "framework/toolkit/weighted_random.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/util/random.h"

namespace Ostrand::Math {

WeightedRandom::WeightedRandom(std::vector<float> weights) : stateWeights(std::move(weights)) {
    MakeWeightArraySearchable(stateWeights);
}

int WeightedRandom::Sample() const {
    return BinarySearchWeightArrayFromSample(stateWeights, Random::Range(0.0f, 1.0f));
}

void WeightedRandom::Normalize(std::span<float> weights) {
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    if (sum <= 0) throw std::invalid_argument("Probabilities out of a given state cannot sum to 0!");
    for (float& weight : weights) weight /= sum;
}

// Weights 1, 3 and 4 become 0.125, 0.5 and 1.
void WeightedRandom::MakeWeightArraySearchable(std::span<float> weights) {
    Normalize(weights);
    std::partial_sum(weights.begin(), weights.end(), weights.begin());
}

int WeightedRandom::BinarySearchWeightArrayFromSample(std::span<const float> sums, float sample) {
    if (sums.empty()) throw std::out_of_range("There are no weights to search.");
    // Finds the first sum not below the sample: among 0.125, 0.5 and 1, a sample of 0.3 gives
    // index 1. Rounding can leave the last sum under 1, so a larger sample is lowered to it and
    // still finds an entry.
    return static_cast<int>(std::lower_bound(sums.begin(), sums.end(), std::min(sample, sums.back())) - sums.begin());
}

ProbabilityTransitionModel::ProbabilityTransitionModel(int uniqueStateCount)
    : STATE_COUNT(uniqueStateCount), binarySearchPModel(STATE_COUNT, std::vector<float>(STATE_COUNT)) {}

void ProbabilityTransitionModel::Set(int from, int to, float weight) {
    // A prepared row holds ascending sums, and a plain weight written among them would break the
    // search.
    if (validated) throw std::logic_error("Cannot set probabilities after calling Prepare().");
    if (weight < 0) throw std::invalid_argument("Probability cannot be negative.");
    binarySearchPModel.at(from).at(to) = weight;
}

float ProbabilityTransitionModel::Get(int from, int to) const {
    const std::vector<float>& row = binarySearchPModel.at(from);
    // Undoes the running sum of a prepared row: with 0.125, 0.5 and 1, state 1 has 0.375.
    return to == 0 ? row.at(0) : row.at(to) - row.at(to - 1);
}

void ProbabilityTransitionModel::Prepare() {
    if (validated) throw std::logic_error("Model has already been prepared.");
    // Each row needs a positive weight, even for a state that is never left, which can point to
    // itself; a row of zeros throws.
    for (std::vector<float>& row : binarySearchPModel) WeightedRandom::MakeWeightArraySearchable(row);
    validated = true;
}

int ProbabilityTransitionModel::Transition(int currentState) const {
    if (!validated) throw std::logic_error("Please Prepare() model before using.");
    return WeightedRandom::BinarySearchWeightArrayFromSample(binarySearchPModel.at(currentState),
                                                             Random::Range(0.0f, 1.0f));
}

}  // namespace Ostrand::Math
