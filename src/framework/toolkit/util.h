/// Small stand-alone operations: shuffles and weighted draws, enum parsing, plane geometry, rescaling, and work on
/// trees of nodes. The definitions sit by topic in util_lists, util_geometry, util_numbers and util_scene.cpp;
/// the stopwatches, the network probe and the debug marks of the same namespace are in diagnostics.h.
#pragma once

#include <array>
#include <span>
#include <stdexcept>

#include "engine/data/template.h"
#include "engine/util/enum_names.h"
#include "engine/util/random.h"

class Canvas;

namespace Utils {

class IWeighted {
public:
    virtual ~IWeighted() = default;
    virtual int GetWeight() const = 0;
};

namespace Util {

/// Shuffles the positions from `start` up to but not including `end`. Each is swapped with one drawn from the whole
/// range; seeded games depend on exactly these draws.
template <class T>
void ShuffleListRange(std::vector<T>& list, int start, int end) {
    for (int i = end - 1; i >= start; --i) std::swap(list.at(i), list.at(Random::Range(start, end)));
}

template <class T>
void ShuffleList(std::vector<T>& list) {
    ShuffleListRange(list, 0, static_cast<int>(list.size()));
}

/// 0, 1, ..., size - 1.
std::vector<int> GetIntList(int size);

/// A position drawn in proportion to its weight; 0 when there is no weight at all.
int WeightedIndex(std::span<const int> weights);

/// The same over pointers to IWeighted items. Throws for an empty list.
template <class Pointer>
const Pointer& WeightedChoice(const std::vector<Pointer>& items) {
    std::vector<int> weights;
    for (const Pointer& item : items) weights.push_back(item->GetWeight());
    return items.at(WeightedIndex(weights));
}

/// Finds the member of exactly this name; without one, `value` becomes 0.
template <class T>
bool TryParseEnum(std::string_view name, T& value) {
    const std::optional<T> member = ::ParseEnum<T>(name);
    value = member.value_or(T());
    return member.has_value();
}

template <class T>
T ParseEnum(std::string_view name) {
    if (T value; TryParseEnum(name, value)) return value;
    throw std::invalid_argument("Requested value '" + std::string(name) + "' was not found.");
}

/// The direction from one point to another, in [0, 360).
float GetAngle(Vec2 from, Vec2 to);
/// The turn from a to b, in (-180, 180].
float AngleDiff(float a, float b);
/// Two opposite offsets at right angles to p1->p2, the left one first, each half as long as p1->p2.
std::array<Vec2, 2> GetPerpendicularLine(Vec2 p1, Vec2 p2);
std::array<Vec2, 2> GetPerpendicularLine(Vec2 p1, Vec2 p2, float length);
/// Where two unbounded lines cross. Throws for parallel ones.
Vec2 LineIntersectionPoint(Vec2 ps1, Vec2 pe1, Vec2 ps2, Vec2 pe2);
Vec2 RadianToVector2(float radians);
Vec2 DegreeToVector2(float degrees);
/// Random directions of length 1.
Vec2 Random2D();
Vec3 Random3D();
Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

/// Carries a value from [min, max] to [min2, max2]. `min` and `max` must differ.
float Scale(float value, float min, float max, float min2, float max2);
float ScaleClamp(float value, float min, float max, float min2, float max2);

/// A copy of the template that sits exactly on the mount point.
Node& Mount(const Template& prefab, Node& mount);

template <class T>
T& Mount(const Template& prefab, Node& mount) {
    T& copy = prefab.Instantiate<T>(&mount);
    copy.node().ResetLocalTransform();
    return copy;
}

/// Enables or disables every T on the node and below it, inactive nodes included.
template <class T>
void ToggleComponents(Node& node, bool active) {
    for (T* component : node.GetComponentsInChildren<T>(Search::IncludeInactive)) component->SetEnabled(active);
}

/// Things that draw are components too, and draw while they are enabled.
template <class T>
void ToggleRenderer(Node& node, bool active) {
    ToggleComponents<T>(node, active);
}

void ToggleChildren(Node& parent, bool isActive);
int GetActiveChildCount(const Node& parent);
/// The first node of that name in tree order, the root included.
Node* FindChildRecursively(Node& root, std::string_view name);

/// Whether a widget that catches taps lies under the pointer, or under a position on one canvas.
bool IsPointerOverUIObject();
bool IsPointerOverUIObject(const Canvas& canvas, Vec2 screenPosition);

}  // namespace Util
}  // namespace Utils
