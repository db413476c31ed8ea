#pragma once
// Scalar helpers with the engine's conventions (degrees, clamped interpolation, halves to even).
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1.401298e-45f;
inline constexpr float Infinity = INFINITY;

float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
/// t clamped to [0, 1].
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
/// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float v);
/// Interpolates angles in degrees the short way round.
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
/// Shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
/// Critically damped approach; ioVelocity carries state between calls.
float SmoothDamp(float current, float target, float& ioVelocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);
float SmoothStep(float from, float to, float t);
/// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
float Round(float v);
int RoundToInt(float v);
int FloorToInt(float v);
int CeilToInt(float v);
float Repeat(float t, float length);
float PingPong(float t, float length);
float Sign(float v);  // 1 for zero and positive
bool Approximately(float a, float b);
/// Classic 2D Perlin noise, in [0, 1] (0.5 on integer lattice points).
float PerlinNoise(float x, float y);

}  // namespace engine::Mathf
