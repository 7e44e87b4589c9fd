/// A queue that serves the smallest priority first and, among equal priorities, the newest entry first.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Utils {

template <class T>
class PriorityQueue {
public:
    struct PriorityItem {
        T item;
        float priority;
    };

    PriorityQueue() = default;
    explicit PriorityQueue(size_t capacity) { _items.reserve(capacity); }

    int Count() const { return static_cast<int>(_items.size()); }

    void Enqueue(T item, float priority) {
        auto place = std::partition_point(_items.begin(), _items.end(),
                                          [&](const PriorityItem& entry) { return entry.priority < priority; });
        _items.insert(place, {std::move(item), priority});
    }

    /// Both throw std::out_of_range when the queue is empty.
    const T& Peek() const { return _items.at(0).item; }
    T Dequeue() {
        T first = std::move(_items.at(0).item);
        _items.erase(_items.begin());
        return first;
    }

private:
    std::vector<PriorityItem> _items;
};

}  // namespace Utils
