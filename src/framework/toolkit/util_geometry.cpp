// Plane geometry and random directions of Utils::Util.
#include "framework/toolkit/util.h"

#include <cmath>
#include <stdexcept>

#include "engine/util/math.h"
#include "engine/util/random.h"

namespace Utils::Util {

float GetAngle(Vec2 from, Vec2 to) {
    // atan2 answers from -180 to 180 degrees once converted, so straight down, at -90, becomes
    // 270.
    const float angle = Degrees(std::atan2(to.y - from.y, to.x - from.x));
    return angle < 0 ? std::fmod(angle + 360, 360.f) : angle;
}

// The remainder to the nearest whole turn is the short way round: from 350 to 10 the difference of
// -340 becomes 20.
float AngleDiff(float a, float b) {
    const float turn = std::remainder(b - a, 360.f);
    return turn == -180 ? 180 : turn;
}

std::array<Vec2, 2> GetPerpendicularLine(Vec2 p1, Vec2 p2) {
    return GetPerpendicularLine(p1, p2, Distance(p1, p2) / 2);
}

// Returns offsets, not points, so the caller adds them to a point of its choice. For (0, 0) to (4,
// 0) and length 2 they are (0, 2) and (0, -2).
std::array<Vec2, 2> GetPerpendicularLine(Vec2 p1, Vec2 p2, float length) {
    const Vec2 along = p2 - p1;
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
    // Solves both line equations by Cramer's rule. The x axis through (2, 0) and the upright line
    // from (1, -1) to (1, 1) have offsets 0 and 2 and determinant 4, which gives (4, 0) / 4 = (1,
    // 0).
    return Vec2{normal2.y * offset1 - normal1.y * offset2, normal1.x * offset2 - normal2.x * offset1} / determinant;
}

Vec2 RadianToVector2(float radians) { return {std::cos(radians), std::sin(radians)}; }

Vec2 DegreeToVector2(float degrees) { return RadianToVector2(Radians(degrees)); }

Vec2 Random2D() { return Vec2{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)}.normalized(); }

Vec3 Random3D() {
    const Vec3 point{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
    // A draw of exactly zero has no direction and is returned as it is, to avoid dividing by 0.
    return point.length() > 0 ? point * (1 / point.length()) : point;
}

// The four factors add up to 1: t = 0 gives p0, t = 1 gives p3, and t = 0.5 mixes them as 1/8,
// 3/8, 3/8, 1/8.
Vec3 CalculateBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace Utils::Util
