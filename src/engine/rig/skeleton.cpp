/*
 * Lays a rig over a sheet and turns its poses into transforms. `Of` builds a skeleton the first
 * time a pair of rig and sheet is asked for and then shares it for the rest of the run. `Build`
 * resolves pictures and offsets through two `Layout`s that search the same sheets in opposite
 * order, then measures the rest pose with the same `Rest` and `Place` that serve posing later.
 */
#include "engine/rig/skeleton.h"

#include <fmt/core.h>

#include "engine/base/lists.h"
#include "engine/base/per_run.h"
#include "engine/content/field_codecs.h"

namespace {

/// Looks up a rig's ids in one sheet and then in another.
class Layout {
public:
    Layout(const RigData& rig, const Data& first, const Data& second)
        : rig_(rig), first_(first.Text()), second_(second.Text()) {
        // Only the first sheet is checked, but `Build` makes one `Layout` for each order, so both
        // sheets get their turn.
        if (Sprite::AllOf(first_).empty()) first.Fail(fmt::format("there is no sheet '{}'", first_));
    }

    Sprite Picture(const Data& id) const {
        if (id.Is("none")) return {};
        if (const Sprite sprite = Find(id)) return sprite;
        id.Fail(fmt::format("the sheet '{}' has no '{}'", first_, id.Text()));
    }

    bool FirstSheetPlaces(int bone) const { return Sprite::Find(first_, Anchor(bone).Text()) != Sprite(); }

    Vec2 OffsetFromParent(int bone) const { return Place(bone) - Place(rig_.bones[bone].parent); }

private:
    Sprite Find(const Data& id) const {
        const Sprite sprite = Sprite::Find(first_, id.Text());
        return sprite ? sprite : Sprite::Find(second_, id.Text());
    }

    /// The id whose place in the sheet is the bone's.
    const Data& Anchor(int index) const {
        // Without an origin the root rests where the first bone after it does.
        if (index == RigData::kRoot) return rig_.origin ? rig_.origin : Anchor(1);
        const RigData::Bone& bone = rig_.bones[index];
        if (bone.at.IsScalar()) return bone.at;
        return Find(bone.name) ? bone.name : rig_.pictures[bone.picture];
    }

    /// In the sheet. A bone with neither a marker nor a picture rests on its parent.
    Vec2 Place(int index) const {
        const RigData::Bone& bone = rig_.bones[index];
        // The point counts from the root, not from the parent: with the root at (10, 20), a point
        // of (3, -2) lies at (13, 18).
        if (bone.at.IsList()) return Place(RigData::kRoot) + bone.at.As<Vec2>();
        // The root is kept out of this step because its parent is the root itself by default, and
        // the recursion would not end.
        if (index != RigData::kRoot && Anchor(index).Is("none")) return Place(bone.parent);
        return Picture(Anchor(index)).Place();
    }

    const RigData& rig_;
    std::string first_, second_;
};

Rect RestBounds(const Skeleton& skeleton) {
    std::vector<BonePose> poses;
    std::vector<Affine> places;
    skeleton.Rest(poses);
    skeleton.Place(poses, places);

    // Starts out unset, so that the first visible picture sets the bounds and they are not
    // stretched to the rig's origin.
    std::optional<Rect> bounds;
    for (int i = 0; i < Count(poses); ++i) {
        const Sprite& sprite = skeleton.sprites[skeleton.rig.bones[i].picture];
        if (!sprite.GetTexture() || poses[i].alpha == 0) continue;
        const Rect covered = places[i].Apply(sprite.Bounds());
        bounds = bounds.value_or(covered).Including(covered);
    }
    return bounds.value_or(Rect{});
}

Skeleton Build(const RigData& rig, const Data& sheet) {
    const Layout own(rig, rig.sheet, sheet), skinned(rig, sheet, rig.sheet);
    Skeleton skeleton{rig};
    // Keeps the order of the rig's pictures, so a bone's picture number is an index into both
    // lists.
    for (const Data& id : rig.pictures) skeleton.sprites.push_back(skinned.Picture(id));
    // A bone that the skin does not draw keeps its distance from its parent, wherever the skin puts that.
    for (int i = 0; i < Count(rig.bones); ++i) {
        skeleton.offsets.push_back((skinned.FirstSheetPlaces(i) ? skinned : own).OffsetFromParent(i));
    }
    skeleton.bounds = RestBounds(skeleton);
    return skeleton;
}

}  // namespace

const Skeleton& Skeleton::Of(const Data& rigPath, const Data& skin) {
    const RigData& rig = RigData::Load(rigPath);
    const Data& sheet = skin ? skin : rig.sheet;
    // Uses the sheet settled on above, so a null skin and a skin that names the rig's own sheet
    // share one skeleton.
    const std::string key = rigPath.Text() + ' ' + sheet.Text();

    auto& built = PerRun<std::map<std::string, Skeleton>>();
    const auto known = built.find(key);
    // Later insertions into a `std::map` do not move its entries, so references handed out earlier
    // stay good.
    return (known != built.end() ? known : built.emplace(key, Build(rig, sheet)).first)->second;
}

void Skeleton::Rest(std::vector<BonePose>& poses) const {
    poses.clear();
    for (const RigData::Bone& bone : rig.bones) poses.push_back(bone.rest);
}

void Skeleton::Place(std::span<const BonePose> poses, std::vector<Affine>& places) const {
    places.resize(poses.size());
    // The bones themselves are in drawing order, where a child may come before its parent, whose
    // place is needed here.
    for (const int i : rig.parentsFirst) {
        const RigData::Bone& bone = rig.bones[i];
        const Affine local =
            Affine::Pose(offsets[i] + poses[i].shift, bone.turn + poses[i].turn, bone.scale * poses[i].scale);
        places[i] = i == RigData::kRoot ? local : places[bone.parent] * local;
    }
}
