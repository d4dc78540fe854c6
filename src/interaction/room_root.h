#pragma once

#include "core/enums.h"
#include "engine/engine.h"

/// The root of a room: it holds what lies on the floor, lists the miniature play areas, and leads a patient to where
/// a need is served.
class ScenePlayItem : public Component {
public:
    /// The parent of items on the floor, and of dragged miniatures; the root itself when not set.
    Ref<Object> groundPar, dragInMiniPar;
    int dragInMiniSorting = 5;
    /// One object for each play area: it stands inside the area, and its children are the corners.
    std::vector<Ref<Object>> miniPlayRangePar;
    /// The outlines of those areas, in the world.
    std::vector<std::vector<Vec2>> miniPlayRange;
    /// Of the camera's pan, in units a second.
    float speed = 20;
    /// Where the view pans for a patient who needs this room's treatment.
    std::optional<float> treatmentViewX;

    /// The root of the shown room.
    static Ref<ScenePlayItem> Instance();

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    Ref<Object> GroundPar() const { return groundPar ? groundPar : object; }
    /// Pans to the pills (`isYao`) or to the room's treatment place, then brings the patient there.
    void MoveCam(bool isYao);
    /// Drops the patient whose need was tapped at `spot`, or else in the middle of the view.
    void FindChara(Ref<Object> spot = {});

private:
    /// The floor that the building shows; in any other room, the root.
    Ref<Object> Storey() const;
    void PanTo(float x, Ref<Object> spot = {});
};
