#pragma once

#include "engine/content/template.h"

/// Puts up one of the services' own screens. They stand apart from the game's panels, and outlast its scenes.
inline Ref<Object> ShowOverlay(std::string_view path) {
    const Ref<Object> overlay = Instantiate(Template::Load(path));
    overlay->KeepAcrossScenes();
    return overlay;
}
