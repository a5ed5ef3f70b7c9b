/*
 * Computes rectangle overlaps, quaternion rotations about the screen's axis, and clamped, eased or
 * wrapped numbers, each from its arguments alone.
 */
#include "platform/core/Math.h"

#include <algorithm>

namespace engine {

Rect Rect::Intersect(const Rect& o) const {
    float left = std::max(x, o.x);
    float bottom = std::max(y, o.y);
    // The right edge can't fall left of the left one, so rectangles that lie apart get width 0:
    // spans 0 to 2 and 5 to 6 give left 5 and right 5.
    float right = std::max(left, std::min(Right(), o.Right()));
    float top = std::max(bottom, std::min(Top(), o.Top()));
    return { left, bottom, right - left, top - bottom };
}

Quat Quat::AroundZ(float radians) { return { 0, 0, std::sin(radians / 2), std::cos(radians / 2) }; }

float Quat::AngleZ() const { return 2.0F * std::atan2(z, w); }

Quat operator*(Quat a, Quat b) {
    return {
        a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
        a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
        a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
        a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
    };
}

float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

float SmoothStep01(float t) {
    t = Clamp01(t);
    return t * t * (3.0F - 2.0F * t);
}

Quat Nlerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    float dot = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    // A quaternion and its negation are the same rotation, so a negative dot product flips the
    // target to take the shorter way.
    float sign = dot < 0 ? -1.0F : 1.0F;
    Quat q { from.x + (to.x * sign - from.x) * t, from.y + (to.y * sign - from.y) * t,
             from.z + (to.z * sign - from.z) * t, from.w + (to.w * sign - from.w) * t };
    float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length <= 0)
        return {};
    return { q.x / length, q.y / length, q.z / length, q.w / length };
}

float Repeat(float value, float length) {
    // The remainder keeps the sign of value: for -7 and 3 it is -1, and adding 3 gives 2.
    float r = std::fmod(value, length);
    if (r < 0)
        r += length;
    return r >= length ? 0.0F : r; // a tiny negative value can round up to length
}

} // namespace engine
