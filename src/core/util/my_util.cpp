/*
 * Pose, text and colour helpers that keep no state of their own; the three scale setters share one
 * routine that reads the scale, changes one axis and writes it back.
 */
#include "core/util/my_util.h"

#include <charconv>

#include "engine/runtime.h"
#include "platform/host.h"

namespace {

void SetScaleAxis(Ref<Object> object, float Vec3::*axis, float value) {
    Vec3 scale = object->LocalScale();
    scale.*axis = value;
    object->SetLocalScale(scale);
}

}  // namespace

void MyUtil::SetLocalScaleX(Ref<Object> object, float x) {
    SetScaleAxis(object, &Vec3::x, x);
}
void MyUtil::SetLocalScaleY(Ref<Object> object, float y) {
    SetScaleAxis(object, &Vec3::y, y);
}
void MyUtil::SetLocalScaleZ(Ref<Object> object, float z) {
    SetScaleAxis(object, &Vec3::z, z);
}

std::string MyUtil::ToStr(Vec2 vec) {
    return fmt::format("x: {}  y: {}", vec.x, vec.y);
}
std::string MyUtil::ToStr(Vec3 vec) {
    return fmt::format("{}  z: {}", ToStr(vec.xy()), vec.z);
}

bool MyUtil::IsNull(std::string_view str) {
    return Trim(str).empty() || str == "None" || str == "none" || str == "null" || str == "Null";
}

Color MyUtil::TryParseHtmlString(std::string_view htmlColor, Color fallback) {
    if (htmlColor.starts_with('#')) htmlColor.remove_prefix(1);
    std::string digits;
    // Short forms double each digit, so "f80" becomes "ff8800", and the next line completes it to
    // "ff8800ff".
    for (const char digit : htmlColor) digits.append(htmlColor.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";

    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Any length but 8 fails here, and so does a character that is no hex digit, because parsing
    // then stops before the end.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return fallback;
    // The low byte is alpha: hex 80 is 128, about 0.5.
    return Color::Hex(rgba >> 8).WithAlpha((rgba & 255) / 255.f);
}

std::string MyPath::_MyPath() {
    return Engine::Host().device.dataFolder + "/";
}
