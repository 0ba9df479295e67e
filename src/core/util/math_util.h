#pragma once

#include <string>
#include <vector>

#include "engine/vocabulary.h"

namespace core {

/// Angles, random orders and short numbers. Angles are in degrees.
struct MathUtil {
    /// A value of the enumeration T, each as likely.
    template <class T>
    static T GetRandomEnum() {
        return static_cast<T>(Global<Random>().Index(NamesOf(T{}).size()));
    }

    /// 0 to `numElement` - 1 in a random order (Fisher and Yates).
    static std::vector<int> RandomOrderElement(int numElement);
    /// 0 to 180; 0 for vectors that point the same way, or when either has no length.
    static float AngleBetween2Vectors(Vec3 vec1, Vec3 vec2);
    /// The angle folded into [0, 180] when positive; a negative one keeps its sign.
    static float GetSmallAngle(float angle);
    /// Keeps `angle` between `min` and `max`, all three taken round the circle.
    static float ClampAngle(float angle, float min, float max);
    /// `base` turned clockwise by `angle`.
    static Vec2 GetVectorFromAnotherVectorAndAngle(Vec2 base, float angle);
    /// 1.23M, 4.50B, 2.00aa; below a thousand two decimals for a time, else a whole number with separators.
    static std::string ReadLongNumber(float number, bool isTime);
    /// From the direction of `vec1` to that of `vec2` in the x-y plane, the short way: (-180, 180].
    static float CalculateAngleBetweenTwoVectors(Vec3 vec1, Vec3 vec2);
};

}  // namespace core
