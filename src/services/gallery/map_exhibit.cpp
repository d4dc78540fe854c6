/*
 * Hides the gallery before the map is shown and listens for the map's closing to bring it back;
 * the listener is added once, in Start, and serves every opening.
 */
#include "services/gallery/map_exhibit.h"

#include "engine/ui/button.h"
#include "services/promotion/app_map.h"

REGISTER(MapExhibit);

void MapExhibit::Describe(Fields& fields) {
    FIELDS(open, map, gallery);
}

void MapExhibit::Check(Problems& problems) const {
    problems.Require(open && map && gallery, "needs open, map and gallery");
}

void MapExhibit::Start() {
    open->onClick.Add(this, [this] {
        gallery->SetActive(false);
        map->ContinueShow();
    });
    map->closed.Add(this, [this] { gallery->SetActive(true); });
}
