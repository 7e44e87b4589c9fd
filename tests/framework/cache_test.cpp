/*
 * Checks the reference-counted cache and the Refs helpers by writing down what happens to their
 * items. Building adds "a0 " to the trace (input and slot), reassigning adds "a>d " and disposing
 * adds "~a ", so one string shows both the events and their order. The item just stores its count,
 * and the cache is what changes it in Get and Release.
 */
#include "framework/toolkit/cache.h"

#include <gtest/gtest.h>

#include "framework/toolkit/ref.h"

namespace {

struct Item : Varnel::ICached<char> {
    Item(char input, std::string& trace) : input(input), trace(trace) {}

    void Reassign(const char& next) override {
        trace += {input, '>', next, ' '};
        input = next;
    }
    int ReferenceCount() const override { return references; }
    void IncrementReference() override { ++references; }
    void DecrementReference() override { --references; }
    bool Equals(char other) const { return input == other; }
    void Dispose() { trace += {'~', input, ' '}; }

    char input;
    // Refers to the fixture's string, which outlives the items made in a test.
    std::string& trace;
    int references = 0;
};

struct CacheTest : testing::Test {
    Varnel::Cache<char, Item> Make(uint16_t size, bool aggressive) {
        const auto build = [this](uint16_t slot, char input) {
            trace += input + std::to_string(slot) + " ";
            return std::make_unique<Item>(input, trace);
        };
        return {build, size, aggressive};
    }

    std::string trace;
};

TEST_F(CacheTest, KeepsFreeOutputsAndReusesThemFromTheCursor) {
    auto cache = Make(3, false);
    Item& a = cache.Get('a');
    cache.Release(a);
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_EQ(&cache.Get('a'), &a);
    cache.Release(a);
    // b and c fill the two empty slots before a's free output is reused for d. All three are now
    // held, so another input throws.
    for (const char input : {'b', 'c', 'd'}) cache.Get(input);
    EXPECT_THROW(cache.Get('e'), std::length_error);
    // A full cache still hands out an input it holds, and counts the second user.
    EXPECT_EQ(cache.Get('b').references, 2);
    EXPECT_EQ(trace, "a0 b1 c2 a>d ");
}

TEST_F(CacheTest, AnAggressiveCacheDisposesOnTheLastRelease) {
    auto cache = Make(1, true);
    cache.Get('a');
    Item& a = cache.Get('a');
    cache.Release(a);
    EXPECT_EQ(trace, "a0 ");
    cache.Release(a);
    // The disposed item is not reassigned: b is built anew in slot 0.
    cache.Get('b');
    cache.Dispose();
    // The second call adds nothing to the trace.
    cache.Dispose();
    EXPECT_EQ(trace, "a0 ~a b0 ~b ");
    EXPECT_THROW(cache.Size(), std::logic_error);
}

TEST_F(CacheTest, RefusesWhenItHasNoSlotsOrDoesNotHoldTheItem) {
    auto cache = Make(0, false);
    Item stranger('s', trace);
    EXPECT_THROW(cache.Get('a'), std::length_error);
    EXPECT_THROW(cache.Release(stranger), std::logic_error);
    // The refusal comes before the count is touched, or it would be -1.
    EXPECT_EQ(stranger.references, 0);
}

TEST_F(CacheTest, ReplacingAnObjectByItselfDoesNotDisposeOfIt) {
    Item a('a', trace), b('b', trace);
    Item* held = &a;
    Varnel::Refs::Replace(held, &a);
    Varnel::Refs::Replace(held, &b);
    Varnel::Refs::Dispose(held);
    // Item has no guard against a second Dispose, so the first call must have let go of the
    // pointer.
    Varnel::Refs::Dispose(held);
    EXPECT_EQ(trace, "~a ~b ");
}

}  // namespace
