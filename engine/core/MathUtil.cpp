/*
 * Implements scalar, vector and quaternion helpers and a Hermite curve. The larger helpers rest on
 * a few small ones: Clamp01 bounds interpolation, Repeat wraps angles and SafeNormalize handles
 * directions too short to normalise, so a change to their edge cases spreads to their callers.
 * Angles are taken and returned in degrees and become radians only beside the trigonometry. Only
 * the curve holds data, and its evaluation needs the keys sorted by time.
 */
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace engine {

namespace Mathf {
float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Reversed bounds work too: a = 20, b = 10, v = 15 gives -5 / -10 = 0.5.
float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
float Repeat(float t, float length) {
    if (length == 0) return 0;
    // fmod keeps the sign of t, so a negative remainder is shifted up: Repeat(-30, 360) gives -30,
    // then 330.
    float r = std::fmod(t, length);
    if (r < 0) r += length;
    // Adding length to a tiny negative remainder can round to length itself; folding that to 0
    // keeps the upper end excluded.
    return r >= length ? 0.0f : r;
}
int Mod(int a, int n) {
    if (n == 0) return 0;
    int r = a % n;
    // Mod(-1, 5) has remainder -1 and returns 4; a negative n counts by its magnitude, so Mod(-1,
    // -5) is 4 as well.
    return r < 0 ? r + (n < 0 ? -n : n) : r;
}
float DeltaAngle(float current, float target) {
    // Takes the short way round: 350 to 10 gives 20, while 10 to 350 gives 340 and then -20.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // The result is not wrapped: from 350 towards 10 with a step of 15 it is 365, and within the
    // step it is target exactly as passed.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}
float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}
bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand, with a floor of 1e-6 near zero. Around 1000 it
    // is about 0.001.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
} // namespace Mathf

namespace Vec {
float Magnitude(const glm::vec3& v) { return glm::length(v); }
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
    glm::vec3 d = target - current;
    float len = glm::length(d);
    // The zero test still matters when maxDistance is negative, as it prevents a division by zero
    // below.
    if (len <= maxDistance || len == 0.0f) return target;
    return current + d / len * maxDistance;
}
glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength) {
    float len = glm::length(v);
    if (len > maxLength && len > 0) return v / len * maxLength;
    return v;
}
glm::vec3 Project(const glm::vec3& v, const glm::vec3& n) {
    float sq = glm::dot(n, n);
    // n need not be unit length, since the result is divided by its squared length. A near-zero n
    // gives zero, so ProjectOnPlane then returns v unchanged.
    if (sq < 1e-12f) return glm::vec3(0);
    return n * (glm::dot(v, n) / sq);
}
glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& n) { return v - Project(v, n); }
float Angle(const glm::vec3& from, const glm::vec3& to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    float c = Mathf::Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * Mathf::Rad2Deg;
}
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    float a = Angle(from, to);
    glm::vec3 c = glm::cross(from, to);
    // The cross product shows the turning side: from X to Y about Z is +90, from Y to X is -90.
    return glm::dot(axis, c) < 0 ? -a : a;
}
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
glm::vec3 SafeNormalize(const glm::vec3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : glm::vec3(0);
}
} // namespace Vec

namespace Quat {
glm::quat Identity() { return {1, 0, 0, 0}; }
glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(degrees * Mathf::Deg2Rad, Vec::SafeNormalize(axis));
}
glm::quat Euler(float x, float y, float z) {
    // The rightmost factor acts first. ToEuler is derived from this same order, so the two must
    // change together.
    return AngleAxis(y, {0, 1, 0}) * AngleAxis(x, {1, 0, 0}) * AngleAxis(z, {0, 0, 1});
}
glm::quat Euler(const glm::vec3& d) { return Euler(d.x, d.y, d.z); }

static float Wrap360(float deg) {
    float r = Mathf::Repeat(deg, 360.0f);
    if (r > 359.9999f || std::fabs(r) < 1e-4f) r = 0.0f; // rounding noise around a full turn
    return r;
}

glm::vec3 ToEuler(const glm::quat& qIn) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // glm is column-major: m[col][row]. For R = Ry * Rx * Rz:
    // R(1,2) = -sin x, R(1,0) = cos x sin z, R(1,1) = cos x cos z, R(0,2) = sin y cos x, R(2,2) = cos y cos x.
    float r12 = m[2][1];
    float sx = Mathf::Clamp(-r12, -1.0f, 1.0f);
    // asin yields only -90 to 90, so the angles may differ from those given to Euler while the
    // rotation is the same: (100, 0, 0) comes back as (80, 180, 180).
    float x = std::asin(sx);
    float y, z;
    // Near a pitch of 90 degrees either way cos x vanishes, leaving both atan2 calls below with
    // arguments close to zero.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    glm::vec3 f = Vec::SafeNormalize(forward);
    if (f == glm::vec3(0)) return Identity();
    // With up = +Y and forward = +Z this gives +X, so local Z looks along forward and X points
    // right.
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking along `up`: pick any perpendicular right.
        r = glm::cross(glm::vec3(0, 0, 1), f);
        // Needed when forward itself lies along Z, which makes the first substitute zero too.
        if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(1, 0, 0), f);
    }
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f); // columns
    return glm::normalize(glm::quat_cast(m));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 a = Vec::SafeNormalize(from), b = Vec::SafeNormalize(to);
    if (a == glm::vec3(0) || b == glm::vec3(0)) return Identity();
    return glm::rotation(a, b);
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    d = std::min(d, 1.0f);
    // acos is imprecise near 1, so differences of a few hundredths of a degree read as exactly 0,
    // which RotateTowards treats as arrived.
    return d > 0.9999999f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::normalize(glm::slerp(a, b, Mathf::Clamp01(t)));
}

glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t) {
    t = Mathf::Clamp01(t);
    // Flipping b when the dot product is negative makes the blend follow the shorter arc.
    glm::quat bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(glm::quat(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                                    a.z + (bb.z - a.z) * t));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f || angle <= maxDegrees) return to;
    // The step becomes a fraction of the whole arc: 30 degrees out of 90 is a slerp at 1/3.
    return glm::normalize(glm::slerp(from, to, std::min(1.0f, maxDegrees / angle)));
}
} // namespace Quat

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    keys_ = std::move(keys);
    // Keys with equal times keep their given order, so a pair at one time makes a jump: Evaluate
    // approaches the first and returns the second at that time.
    std::stable_sort(keys_.begin(), keys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal tangents matching the slope reduce the Hermite form to a straight line.
    float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}
AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}
AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // A number that passes the end checks lies strictly between the first and last key times, so
    // both the key found and the one before it exist.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, auto& k) { return t < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    float t = (time - k0.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    // Tangents are slopes per unit of time, so dt scales them to the 0 to 1 segment.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

} // namespace engine
