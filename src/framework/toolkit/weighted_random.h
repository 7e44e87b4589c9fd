/// Draws by weight: one index at a time, or the next state of a first-order model. Misuse throws.
#pragma once

#include <span>
#include <vector>

namespace Ostrand::Math {

class WeightedRandom {
public:
    explicit WeightedRandom(std::vector<float> weights);

    int Sample() const;

    /// Scales the weights so that they sum to 1.
    static void Normalize(std::span<float> weights);
    /// Turns the weights into their normalised running sums.
    static void MakeWeightArraySearchable(std::span<float> weights);
    /// The first index whose running sum reaches the sample, or the last with any weight if rounding left none.
    static int BinarySearchWeightArrayFromSample(std::span<const float> sums, float sample);

    std::vector<float> stateWeights;
};

/// Set the weight of every move, Prepare(), then ask for transitions.
class ProbabilityTransitionModel {
public:
    explicit ProbabilityTransitionModel(int uniqueStateCount);

    void Set(int from, int to, float weight);
    /// The probability of a move, once the model is prepared.
    float Get(int from, int to) const;
    void Prepare();
    int Transition(int currentState) const;

    const int STATE_COUNT;

private:
    std::vector<std::vector<float>> binarySearchPModel;
    bool validated = false;
};

}  // namespace Ostrand::Math
