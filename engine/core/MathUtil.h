#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <vector>

namespace engine {

// Maths helpers shared by the engine and the game. Angles are degrees unless named otherwise.
namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
constexpr float Infinity = std::numeric_limits<float>::infinity();

float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
float Lerp(float a, float b, float t);        // t clamped
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v); // clamped, 0 when a == b
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
float DeltaAngle(float current, float target); // in (-180, 180]
float Repeat(float t, float length);           // non-negative modulo
int Mod(int a, int n);                         // non-negative modulo
float SmoothStep(float from, float to, float t);
bool Approximately(float a, float b);
float Sign(float v); // 1 for v >= 0, like the game expects
} // namespace Mathf

namespace Vec {
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength);
glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal);
glm::vec3 Project(const glm::vec3& v, const glm::vec3& onNormal);
float Angle(const glm::vec3& from, const glm::vec3& to);                             // [0, 180]
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis); // (-180, 180]
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);                     // t clamped
glm::vec3 SafeNormalize(const glm::vec3& v);                                          // zero stays zero
float Magnitude(const glm::vec3& v);
} // namespace Vec

namespace Quat {
glm::quat Identity();
glm::quat Euler(const glm::vec3& degrees); // Z, then X, then Y
glm::quat Euler(float x, float y, float z);
glm::vec3 ToEuler(const glm::quat& q); // each in [0, 360)
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
// Exactly `to` once within the step.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t); // t clamped
glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t);
float Angle(const glm::quat& a, const glm::quat& b);
} // namespace Quat

// A keyframed curve with Hermite tangents, evaluated clamped to its first and last keys.
struct Keyframe {
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);
    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    void SetKeys(std::vector<Keyframe> keys);

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
