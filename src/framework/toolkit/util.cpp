/*
 * Offers independent helpers for weighted draws, plane geometry, rescaling and node trees. The
 * draws take their numbers from Random, so adding, dropping or reordering one changes what a
 * seeded game gets next. Input without a meaningful result throws, as a negative size or parallel
 * lines do, while a search that finds no node gives null.
 */
#include "framework/toolkit/util.h"

#include <numeric>

#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "framework/toolkit/extensions.h"

namespace Utils::Util {

std::vector<int> GetIntList(int size) {
    if (size < 0) throw std::invalid_argument("A list cannot have a negative size.");
    std::vector<int> list(size);
    std::iota(list.begin(), list.end(), 0);
    return list;
}

// Walks the weights with what is left of the draw. For 2, 3 and 5, a draw of 4 is not below 2,
// goes on as 2, and stops at index 1. Weights must not be negative.
int WeightedIndex(std::span<const int> weights) {
    int draw = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    for (size_t i = 0; i < weights.size(); ++i) {
        if (draw < weights[i]) return static_cast<int>(i);
        draw -= weights[i];
    }
    return 0;
}

float GetAngle(Vec2 from, Vec2 to) {
    const float angle = Degrees(std::atan2(to.y - from.y, to.x - from.x));
    // A tiny negative angle plus 360 can round to 360 itself, which fmod turns into 0.
    return angle < 0 ? std::fmod(angle + 360, 360.f) : angle;
}

float AngleDiff(float a, float b) {
    const float turn = std::remainder(b - a, 360.f);
    // An exact half turn can come out of remainder with either sign, so both become 180.
    return turn == -180 ? 180 : turn;
}

std::array<Vec2, 2> GetPerpendicularLine(Vec2 p1, Vec2 p2) {
    return GetPerpendicularLine(p1, p2, Distance(p1, p2) / 2);
}

std::array<Vec2, 2> GetPerpendicularLine(Vec2 p1, Vec2 p2, float length) {
    const Vec2 along = p2 - p1;
    // Turns p1->p2 a quarter to the left, then gives it the wanted length. The points must differ,
    // as their distance is a divisor.
    const Vec2 left = Vec2{-along.y, along.x} / along.length() * length;
    return {left, -left};
}

Vec2 LineIntersectionPoint(Vec2 ps1, Vec2 pe1, Vec2 ps2, Vec2 pe2) {
    // Each line as Dot(normal, point) = offset.
    const Vec2 normal1{pe1.y - ps1.y, ps1.x - pe1.x};
    const Vec2 normal2{pe2.y - ps2.y, ps2.x - pe2.x};
    const float offset1 = Dot(normal1, ps1);
    const float offset2 = Dot(normal2, ps2);
    const float determinant = Cross(normal1, normal2);
    if (determinant == 0) throw std::domain_error("Lines are parallel");
    return Vec2{normal2.y * offset1 - normal1.y * offset2, normal1.x * offset2 - normal2.x * offset1} / determinant;
}

Vec2 RadianToVector2(float radians) { return {std::cos(radians), std::sin(radians)}; }

Vec2 DegreeToVector2(float degrees) { return RadianToVector2(Radians(degrees)); }

Vec2 Random2D() { return Vec2{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)}.normalized(); }

Vec3 Random3D() {
    // Braces fix the order of the draws as x, y, z; arguments in parentheses could be evaluated in
    // any order.
    const Vec3 point{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
    return point.length() > 0 ? point * (1 / point.length()) : point;
}

Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

float Scale(float value, float min, float max, float min2, float max2) {
    return Extensions::Map(value, min, max, min2, max2);
}

float ScaleClamp(float value, float min, float max, float min2, float max2) {
    // The target range may run downwards, but std::clamp needs the lower bound first. With a
    // target of 10 to 0, a mapped -5 comes back as 0.
    return std::clamp(Scale(value, min, max, min2, max2), std::min(min2, max2), std::max(min2, max2));
}

Node& Mount(const Template& prefab, Node& mount) {
    Node& copy = prefab.Instantiate(&mount);
    copy.ResetLocalTransform();
    return copy;
}

void ToggleChildren(Node& parent, bool isActive) {
    for (Node* child : parent.children()) child->SetActive(isActive);
}

int GetActiveChildCount(const Node& parent) {
    const std::vector<Node*> children = parent.children();
    return static_cast<int>(std::count_if(children.begin(), children.end(), std::mem_fn(&Node::activeSelf)));
}

Node* FindChildRecursively(Node& root, std::string_view name) {
    // The root is tested by itself and wins over any match below it.
    if (root.name == name) return &root;
    const std::vector<Node*> matches = root.FindAll(name);
    return matches.empty() ? nullptr : matches.front();
}

bool IsPointerOverUIObject() { return Ui::Get().IsPointerOverWidget(); }

bool IsPointerOverUIObject(const Canvas& canvas, Vec2 screenPosition) {
    Node& top = canvas.node();
    const CanvasState state = CanvasStateAbove(top, CanvasPass::Input);
    return HitCanvasItems(CollectCanvasItems(top, state, CanvasPass::Input), screenPosition) != nullptr;
}

}  // namespace Utils::Util
