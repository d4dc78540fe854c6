#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "playtest/player.h"

/// How much of a picture others hide: of the pixels well inside what it draws within an area, how many change when the
/// others are shown too, and how many there are. None of many, while all of the others lie behind it.
struct Covered {
    int pixels = 0, of = 0;
};

/// Of what `showFront` shows, or hides when given false, within `area` of the world. Every shot draws the same moment,
/// so only what is hidden tells them apart.
inline Covered CoveredOf(Player& player, const std::function<void(bool)>& showFront, const Rect& area,
                         const std::vector<Ref<Object>>& others) {
    const auto shot = [&](bool withFront, bool withOthers) {
        showFront(withFront);
        for (const Ref<Object>& other : others) other->SetActive(withOthers);
        return player.Screenshot();
    };
    const Image all = shot(true, true), alone = shot(true, false), neither = shot(false, false);
    shot(true, true);
    // The soft outline lets a little of what lies behind show through.
    const auto drawn = [&](int x, int y) { return all.Contains(x, y) && alone.At(x, y) != neither.At(x, y); };
    const auto inside = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                if (!drawn(x + dx, y + dy)) return false;
            }
        }
        return true;
    };
    const Vec2 from = Camera::Main()->WorldToScreen(area.min), to = Camera::Main()->WorldToScreen(area.max);
    Covered covered;
    for (int y = int(from.y); y < int(to.y); ++y) {
        for (int x = int(from.x); x < int(to.x); ++x) {
            if (!inside(x, y)) continue;
            ++covered.of;
            if (all.At(x, y) != alone.At(x, y)) ++covered.pixels;
        }
    }
    return covered;
}

/// Of what `front` draws within `area` of the world.
inline Covered CoveredOf(Player& player, Ref<Object> front, const Rect& area, const std::vector<Ref<Object>>& others) {
    return CoveredOf(
        player, [&](bool shown) { front->SetActive(shown); }, area, others);
}
