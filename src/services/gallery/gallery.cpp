/*
 * Switches between views by index: a tab's handler calls Show with its own position, and Show
 * activates that view alone.
 */
#include "services/gallery/gallery.h"

#include "core/camera/scene_property.h"
#include "engine/graphics/camera.h"
#include "engine/ui/button.h"

REGISTER(Gallery);

void Gallery::Describe(Fields& fields) {
    FIELDS(tabs, views);
}

void Gallery::Check(Problems& problems) const {
    // Tabs and views are paired by position, so an extra tab would open an empty gallery.
    problems.Require(!tabs.empty() && tabs.size() == views.size(), "needs a tab for each of its views");
}

void Gallery::Start() {
    // Tap targets in the room find their touches through the scene's camera.
    SceneProperty::Instance()->SetMainCam_Func = Camera::Main;
    for (int index = 0; index < int(tabs.size()); ++index) {
        tabs[index]->onClick.Add(this, [this, index] { Show(index); });
    }
    // Sets every view and tab, whatever the scene had active.
    Show(0);
}

void Gallery::Show(int index) {
    for (int view = 0; view < int(views.size()); ++view) views[view]->SetActive(view == index);
    // The current tab cannot be tapped again.
    for (int tab = 0; tab < int(tabs.size()); ++tab) tabs[tab]->interactable = tab != index;
}
