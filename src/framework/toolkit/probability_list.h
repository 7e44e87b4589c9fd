/// A list of named probabilities.
#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrand::Math {

class ProbabilityList {
public:
    struct Element {
        void Describe(auto& fields) {
            fields("name", name);
            fields("probability", probability);
        }

        std::string name;
        float probability = 0;
    };

    explicit ProbabilityList(std::vector<Element> values = {}) : _values(std::move(values)) {}

    void Describe(auto& fields) { fields("values", _values); }

    /// Throws std::out_of_range outside the list.
    float Get(int index) const { return _values.at(index).probability; }

    /// The probability of the first element of that name, or not-a-number.
    float Get(std::string_view name) const {
        for (const Element& element : _values) {
            if (element.name == name) return element.probability;
        }
        return std::numeric_limits<float>::quiet_NaN();
    }

private:
    std::vector<Element> _values;
};

}  // namespace Ostrand::Math
