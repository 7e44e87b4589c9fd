#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// A node's layer, by which cameras choose what to draw. A name becomes a layer when it is first used.
class Layer {
public:
    /// The layer "Default".
    Layer() = default;
    Layer(std::string_view name);
    Layer(const char* name) : Layer(std::string_view(name)) {}

    uint32_t bit() const { return 1u << _index; }
    bool operator==(const Layer&) const = default;

private:
    uint8_t _index = 0;
};

/// A set of layers: `LayerMask{"Default", "Resident"}`.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) Add(layer);
    }

    static LayerMask Everything() {
        LayerMask mask;
        mask._bits = ~0u;
        return mask;
    }

    void Add(Layer layer) { _bits |= layer.bit(); }
    bool Contains(Layer layer) const { return (_bits & layer.bit()) != 0; }

private:
    uint32_t _bits = 0;
};
