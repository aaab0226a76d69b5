/*
 * Gives the ValueTweener template one set of names to call, with the overload chosen by the
 * animated type. Its Startup uses TweenAdd to turn a relative end into an absolute one, and its
 * Apply uses the subtract, scale and add functions to shift the range for incremental loops before
 * TweenLerp yields the value to write. A new type therefore needs all four operations.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// The arithmetic a value tween needs, for every type it can animate. Interpolation is
// written a·(1−t) + b·t so t = 0 and t = 1 give a and b exactly.

inline float TweenLerp(float a, float b, float t) { return a * (1 - t) + b * t; }
// The cast keeps 1 - t in double; in float it would be rounded before the multiplication.
inline double TweenLerp(double a, double b, float t) { return a * (1 - static_cast<double>(t)) + b * t; }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return a * (1 - t) + b * t; }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return a * (1 - t) + b * t; }
// Channels are mixed separately, alpha included. Nothing clamps t, so a t above 1 runs past b.
inline Color TweenLerp(Color a, Color b, float t) {
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}

inline float TweenAdd(float a, float b) { return a + b; }
inline double TweenAdd(double a, double b) { return a + b; }
inline Vector2 TweenAdd(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 TweenAdd(Vector3 a, Vector3 b) { return a + b; }
inline Color TweenAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

inline float TweenSubtract(float a, float b) { return a - b; }
inline double TweenSubtract(double a, double b) { return a - b; }
inline Vector2 TweenSubtract(Vector2 a, Vector2 b) { return a - b; }
inline Vector3 TweenSubtract(Vector3 a, Vector3 b) { return a - b; }
inline Color TweenSubtract(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

// For a range of 2 to 5 after two cycles, the difference 3 is scaled to 6, and the pass runs from
// 8 to 11.
inline float TweenScale(float a, float s) { return a * s; }
inline double TweenScale(double a, float s) { return a * s; }
inline Vector2 TweenScale(Vector2 a, float s) { return a * s; }
inline Vector3 TweenScale(Vector3 a, float s) { return a * s; }
inline Color TweenScale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

}  // namespace engine
