#include "engine/util/random.h"

uint32_t RandomGenerator::Next() {
    // A counter, scrambled by two rounds of shift and multiply, so that neighbouring seeds give unrelated draws.
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 32)) * 0xd6e8feb86659fd93;
    bits = (bits ^ (bits >> 32)) * 0xd6e8feb86659fd93;
    return static_cast<uint32_t>(bits >> 32);
}

int RandomGenerator::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() * span >> 32));
}

float RandomGenerator::Range(float low, float high) {
    constexpr float LARGEST = (1 << 24) - 1;
    return low + (high - low) * (static_cast<float>(Next() >> 8) / LARGEST);
}
