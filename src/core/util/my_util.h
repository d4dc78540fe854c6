#pragma once

#include "engine/scene/object.h"
#include "engine/scene/tintable.h"

/// Small changes and tests of poses, colours, boxes and texts. One axis of a position is set on the `Object` itself.
namespace MyUtil {

void SetLocalScaleX(Ref<Object> object, float x);
void SetLocalScaleY(Ref<Object> object, float y);
void SetLocalScaleZ(Ref<Object> object, float z);
inline void SetLocalEulerAngleZ(Ref<Object> object, float eulerAngleZ) {
    object->SetLocalAngle(eulerAngleZ);
}
inline void SetColorA(Ref<Tintable> target, float alpha) {
    target->color.a = alpha;
}

inline Vec2 GetUpPoint(const Rect& bounds) {
    return bounds.At({0.5f, 1});
}
inline Vec2 GetDownPoint(const Rect& bounds) {
    return bounds.At({0.5f, 0});
}
inline bool Intersects_IgnoreZ(const Rect& bounds, const Rect& targetBounds) {
    return bounds.Overlaps(targetBounds);
}
inline bool Contains_IgnoreZ(const Rect& bounds, Vec3 point) {
    return bounds.Contains(point.xy());
}

template <class T>
Ref<T> AddOrGetComponent_F(Ref<Object> source) {
    return source->GetOrAdd<T>();
}

std::string ToStr(Vec2 vec);
std::string ToStr(Vec3 vec);

/// True for blank text and for the words that tables use for "nothing".
bool IsNull(std::string_view str);
/// Reads RGB, RGBA, RRGGBB or RRGGBBAA, with or without a '#'. Anything else gives `fallback`.
Color TryParseHtmlString(std::string_view htmlColor, Color fallback = Color::White());

}  // namespace MyUtil

namespace MyPath {
/// The player's data folder, ending in '/'.
std::string _MyPath();
}  // namespace MyPath
