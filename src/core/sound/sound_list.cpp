/*
 * Joins the sound groups into one list and expands it twice, once into numbers that are checked
 * during the build and once into the names used at run time. A new group needs both its include
 * and its line in `EVERY_SOUND`; without that line its sounds are neither checked nor named.
 */
#include <algorithm>
#include <array>

#include "core/sound/sounds/areas.h"
#include "core/sound/sounds/characters.h"
#include "core/sound/sounds/content_only.h"
#include "core/sound/sounds/handling.h"
#include "core/sound/sounds/hospital.h"
#include "core/sound/sounds/interface.h"
#include "core/sound/sounds/minigames.h"
#include "core/sound/sounds/music.h"
#include "core/sound/sounds/props.h"
#include "core/sound/sounds/shared.h"
#include "core/sound/sounds/shared_tools.h"
#include "core/sound/sounds/specialists.h"
#include "core/sound/sounds/voices.h"

// clang-format off
#define EVERY_SOUND(X) \
    AREAS_SOUNDS(X) \
    CHARACTERS_SOUNDS(X) \
    CONTENT_ONLY_SOUNDS(X) \
    HANDLING_SOUNDS(X) \
    HOSPITAL_SOUNDS(X) \
    INTERFACE_SOUNDS(X) \
    MINIGAMES_SOUNDS(X) \
    MUSIC_SOUNDS(X) \
    PROPS_SOUNDS(X) \
    SHARED_SOUNDS(X) \
    SHARED_TOOLS_SOUNDS(X) \
    SPECIALISTS_SOUNDS(X) \
    VOICES_SOUNDS(X)
// clang-format on

namespace {

#define SOUND_NUMBER(name, number) number,
constexpr std::array kNumbers{EVERY_SOUND(SOUND_NUMBER)};

constexpr bool EveryNumberOnce() {
    // Sorting a copy puts equal numbers side by side: 3, 1, 3 becomes 1, 3, 3, and the
    // neighbouring pair is found.
    std::array sorted = kNumbers;
    std::ranges::sort(sorted);
    return std::ranges::adjacent_find(sorted) == sorted.end();
}
// A new sound takes the number after the highest of all groups; saves and templates keep the old ones.
static_assert(EveryNumberOnce(), "two sounds share a number");

}  // namespace

static_assert(kNoSound == Sound::none && kClickSound == Sound::click1);

const EnumNames& NamesOf(SoundType) {
#define SOUND_ENTRY(name, number) {#name, number},
    // Built once, on the first call. `#name` turns the identifier into text, so renaming a sound
    // changes its name here as well.
    static const EnumNames names("SoundType", {EVERY_SOUND(SOUND_ENTRY)});
    return names;
}
