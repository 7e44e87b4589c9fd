// Integer lists and weighted draws of Utils::Util.
#include "framework/toolkit/util.h"

#include <numeric>
#include <stdexcept>

namespace Utils::Util {

std::vector<int> GetIntList(int size) {
    if (size < 0) throw std::invalid_argument("A list cannot have a negative size.");
    std::vector<int> list(size);
    std::iota(list.begin(), list.end(), 0);
    return list;
}

int WeightedIndex(std::span<const int> weights) {
    int draw = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    for (size_t i = 0; i < weights.size(); ++i) {
        if (draw < weights[i]) return static_cast<int>(i);
        // Taking off each weight passed over makes the next comparison relative to that entry's
        // own share. An entry of weight 0 is passed over, since no draw is below 0.
        draw -= weights[i];
    }
    // Reached when the list is empty or its weights are all 0.
    return 0;
}

}  // namespace Utils::Util
