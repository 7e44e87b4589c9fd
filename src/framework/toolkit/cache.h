/// A fixed number of slots holding reference-counted outputs, each built from an input and rebuilt once it is free.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Varnel {

/// What a cache asks of its outputs, besides `bool Equals(const TInput&) const` and `Dispose()`.
template <class TInput>
class ICached {
public:
    virtual ~ICached() = default;

    /// Rebuilds this output for another input.
    virtual void Reassign(const TInput& input) = 0;
    virtual int ReferenceCount() const = 0;
    virtual void IncrementReference() = 0;
    virtual void DecrementReference() = 0;
};

/// Misuse throws: asking a full cache for more, releasing a stranger, and anything at all after Dispose().
template <class TIn, class TOut>
class Cache {
public:
    using Constructor = std::function<std::unique_ptr<TOut>(uint16_t slot, const TIn& input)>;

    /// An aggressive cache disposes of an output as soon as nothing refers to it.
    Cache(Constructor constructor, uint16_t size, bool aggressiveDealloc)
        : m_items(size), m_constructor(std::move(constructor)), m_aggressive(aggressiveDealloc) {}

    /// The output for this input, with one more reference. Pair each call with a Release().
    TOut& Get(const TIn& input) {
        int index;
        if (!Contains(input, index)) {
            index = FindFreeSlot();
            if (m_items[index]) {
                m_items[index]->Reassign(input);
            } else {
                m_items[index] = m_constructor(static_cast<uint16_t>(index), input);
            }
            m_next = static_cast<uint16_t>((index + 1) % Size());
        }
        m_items[index]->IncrementReference();
        return *m_items[index];
    }

    void Release(TOut& item) {
        const int index = IndexOf(item);
        if (index < 0) {
            throw std::logic_error("Trying to release an item from the cache that doesn't exist in the cache!");
        }
        item.DecrementReference();
        if (m_aggressive && item.ReferenceCount() <= 0) {
            const std::unique_ptr<TOut> leaving = std::move(m_items[index]);
            leaving->Dispose();
        }
    }

    bool Contains(const TIn& input, int& index) const {
        index = Find([&](const TOut& item) { return item.Equals(input); });
        return index >= 0;
    }

    int IndexOf(const TOut& output) const {
        return Find([&](const TOut& item) { return &item == &output; });
    }

    /// The number of outputs in use.
    int Count() const {
        return static_cast<int>(
            std::count_if(begin(), end(), [](const auto& item) { return item && item->ReferenceCount() > 0; }));
    }
    int Size() const { return static_cast<int>(Slots().size()); }

    /// Walks every slot, the empty ones too.
    auto begin() const { return Slots().begin(); }
    auto end() const { return Slots().end(); }

    bool IsDisposed() const { return m_disposed; }
    void Dispose() {
        for (const auto& item : m_items) {
            if (item) item->Dispose();
        }
        m_items.clear();
        m_disposed = true;
    }

private:
    const std::vector<std::unique_ptr<TOut>>& Slots() const {
        if (m_disposed) throw std::logic_error("Cannot use a disposed object: Cache");
        return m_items;
    }

    template <class Test>
    int Find(Test test) const {
        const auto found = std::find_if(begin(), end(), [&](const auto& item) { return item && test(*item); });
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    int FindFreeSlot() const {
        for (int step = 0; step < Size(); ++step) {
            const int index = (m_next + step) % Size();
            if (!m_items[index] || m_items[index]->ReferenceCount() <= 0) return index;
        }
        throw std::length_error("Exceeded max number of items (" + std::to_string(Size()) +
                                "). Confirm that you have been properly releasing references, otherwise you may need "
                                "to increase the maximum item count");
    }

    std::vector<std::unique_ptr<TOut>> m_items;
    uint16_t m_next = 0;
    Constructor m_constructor;
    bool m_aggressive;
    bool m_disposed = false;
};

}  // namespace Varnel
