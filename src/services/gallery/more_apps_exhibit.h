#pragma once

#include "engine/scene/component.h"

/// Asks the promotion service for our other apps, as the title would, so that the list of them all fills when the
/// build names a promotion host; and counts their taps with the game's analytics.
class MoreAppsExhibit : public Component {
public:
    void Start() override;
};
