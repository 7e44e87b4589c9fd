#pragma once

#include <cstdint>

/// A small seedable generator whose whole state is one number.
class RandomGenerator {
public:
    using State = uint64_t;

    explicit RandomGenerator(State state = 0) : _state(state) {}

    State state() const { return _state; }
    uint32_t Next();
    /// From low up to but not including high; low when there is no such number.
    int Range(int low, int high);
    /// From low to high, both included.
    float Range(float low, float high);

private:
    State _state;
};

/// The game's one shared generator. Mere decoration (particles, say) uses a generator of its own, so that drawing
/// never changes how a seeded game plays out.
class Random {
public:
    using State = RandomGenerator::State;

    static void Seed(int seed) { SetState(static_cast<uint32_t>(seed)); }
    static State state() { return _shared.state(); }
    static void SetState(State state) { _shared = RandomGenerator(state); }

    static int Range(int low, int high) { return _shared.Range(low, high); }
    static float Range(float low, float high) { return _shared.Range(low, high); }
    static float Value() { return Range(0.f, 1.f); }
    /// A position in the collection; 0 for an empty one.
    template <class Collection>
    static int Index(const Collection& collection) {
        return Range(0, static_cast<int>(collection.size()));
    }

private:
    static inline RandomGenerator _shared;
};
