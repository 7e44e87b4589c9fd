/// Pairs of a lower and an upper bound, as tuning data gives them. Nothing enforces min <= max.
#pragma once

namespace Utils {

template <class Number>
struct Bounds {
    void Describe(auto& fields) {
        fields("min", min);
        fields("max", max);
    }

    Number min = 0;
    Number max = 0;
};

using MinMax = Bounds<float>;
using MinMaxInt = Bounds<int>;

}  // namespace Utils
