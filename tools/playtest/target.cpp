/*
 * Works out which scene object or screen point a target means. Names are matched against the whole
 * tree, then narrowed to the shown objects and to the one nearest the view. Scene and camera are
 * read at the time of the call, so the same name may give another object later.
 */
#include "playtest/target.h"

#include "engine/graphics/screen.h"
#include "playtest/aim.h"
#include "playtest/player.h"

namespace {

// Matches whole names from the object upwards. For "Room/Bed", an object Bed uses up its name, and
// its parent then has to match "Room"; "ed" does not find Bed.
bool PathEndsIn(const Object& object, std::string_view end) {
    if (!end.ends_with(object.name)) return false;
    end.remove_suffix(object.name.size());
    if (end.empty()) return true;
    return end.ends_with('/') && object.Parent() && PathEndsIn(*object.Parent(), end.substr(0, end.size() - 1));
}

// Parents come before their children in the result, and hidden objects are included.
void Collect(std::span<const Ref<Object>> objects, std::string_view end, std::vector<Ref<Object>>& found) {
    for (const Ref<Object>& object : objects) {
        if (PathEndsIn(*object, end)) found.push_back(object);
        Collect(object->ChildList(), end, found);
    }
}

}  // namespace

std::vector<Ref<Object>> ObjectsCalled(std::string_view nameOrPath) {
    std::vector<Ref<Object>> found;
    Collect(Scene::Roots(), nameOrPath, found);
    return found;
}

Ref<Object> Target::ObjectOf(Ref<Entity> entity) {
    const Ref<Component> component = entity.As<Component>();
    return component ? component->object : entity.As<Object>();
}

Vec2 Target::PointOnScreen() const {
    if (const Pixel* pixel = std::get_if<Pixel>(&what_)) return pixel->at;
    // Throws std::bad_variant_access for a name or an object, so IsPoint has to hold.
    return Aim::MainCamera()->WorldToScreen(std::get<Vec2>(what_));
}

Ref<Object> Target::Resolve() const {
    if (IsPoint()) throw PlayError(Label() + " is a point, not an object");
    if (const auto* object = std::get_if<Ref<Object>>(&what_)) {
        if (!*object) throw PlayError("the target is gone, or never was");
        return *object;
    }
    std::vector<Ref<Object>> found = ObjectsCalled(Label());
    if (found.empty()) throw PlayError("there is no '" + Label() + "'");
    // Dropped only after the first test, so that a hidden object and an unknown name give
    // different messages.
    std::erase_if(found, [](Ref<Object> object) { return !object->IsShown(); });
    if (found.empty()) throw PlayError("'" + Label() + "' is hidden");
    if (found.size() == 1) return found.front();
    return std::ranges::min(found, {}, [](Ref<Object> object) {
        // A room is wide and floors lie one above the other: anything on this floor is nearer than the next floor.
        constexpr Vec2 kWeights{1, 20};
        const Vec2 middle = Aim::Middle(object);
        // Zero for anything in view, where the distance to the centre then decides. Outside it,
        // 100 pixels to the side weigh 100 but 10 pixels above weigh 200, so the one at the side
        // wins.
        const Vec2 outside = middle - Rect{{}, Screen::Size()}.Nearest(middle);
        return std::pair((outside * kWeights).Length(), Distance(middle, Screen::Size() / 2));
    });
}

std::string Target::Label() const {
    if (const auto* name = std::get_if<std::string>(&what_)) return *name;
    if (const auto* object = std::get_if<Ref<Object>>(&what_)) return *object ? (*object)->Path() : "(gone)";
    if (const auto* point = std::get_if<Vec2>(&what_)) return fmt::format("{},{}", point->x, point->y);
    const Vec2 pixel = std::get<Pixel>(what_).at;
    // Turns the height back, so the label reads as a script would write it.
    return fmt::format("@{},{}", pixel.x, Screen::Height() - pixel.y);
}
