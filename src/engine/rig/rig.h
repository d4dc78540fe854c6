#pragma once

#include <optional>

#include "engine/base/event.h"
#include "engine/content/data.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/rig/clip.h"
#include "engine/rig/clip_play.h"

struct Skeleton;

/// A picture made of bones that named clips move. It stands still while hidden. Naming a clip or bone that it lacks
/// is logged as an error and does nothing.
class Rig : public Renderer {
public:
    /// Of all tracks; 0 freezes.
    float speed = 1;
    /// With the clip's name: its last pass has ended.
    Event<std::string> onComplete;
    /// With the clip's name: any pass has ended, the last one too.
    Event<std::string> onLoop;

    void Describe(Fields& fields) override;
    void Loaded() override;
    void Check(Problems& problems) const override;
    void Update() override;
    Rect LocalBounds() const override;
    bool MayShowIn(const Rect& view) const override;
    void Draw(DrawList& list) override;

    // Each replaces what its track plays and has queued. A higher track overrides the channels that its clip keys.
    /// As often as the clip itself says.
    ClipPlay Play(std::string_view name, int track = 0);
    /// Then holds its last frame.
    ClipPlay PlayOnce(std::string_view name, CallBack<> then = {}) {
        return Play(name).Times(1).OnComplete(std::move(then));
    }
    ClipPlay Loop(std::string_view name) { return Play(name).Times(0); }
    /// Takes over `delay` seconds after the clip before it began or, for 0, when that has ended (a loop: its pass).
    ClipPlay Queue(std::string_view name, float delay = 0, int track = 0);
    /// Ends every clip without its events, and holds the pose.
    void Stop();
    /// Plays nothing on the track, which brings back the rest pose.
    void Rest(int track = 0);

    /// The clip played last, whether or not it has ended; empty for none.
    std::string Current(int track = 0) const;
    /// The place in the current clip, from 0 to 1.
    float Progress(int track = 0) const;
    bool IsPlaying() const;
    bool HasClip(std::string_view name) const;
    float ClipLength(std::string_view name) const;
    /// For a component's `Check`. Empty names are passed over.
    void RequireClips(Problems& problems, const std::vector<std::string>& names) const;

    /// In the world, in the present pose.
    Vec2 BonePosition(std::string_view bone) const;
    /// Whether the bone is drawn mirrored in the present pose, as a walker turned about is.
    bool IsBoneMirrored(std::string_view bone) const;
    bool HasBone(std::string_view bone) const;

    /// Multiplies the colour that the clips give the bone's picture.
    void SetSlotColor(std::string_view bone, Color color);
    Color SlotColor(std::string_view bone) const;
    /// Shown wherever the clip does not key a picture itself. An empty sprite shows nothing.
    void SetSlotPicture(std::string_view bone, const Sprite& picture);
    /// One of the bone's `pictures`; a negative index shows nothing.
    void SetSlotIndex(std::string_view bone, int index);
    /// What the bone shows now.
    Sprite SlotPicture(std::string_view bone) const;

    /// Draws the rig from another sheet, like the template's `sheet`.
    void SetSheet(std::string_view sheet);

private:
    friend class ClipPlay;

    struct Track {
        ClipRun current, previous;
        std::vector<ClipRun> queued;

        bool IsNextDue(bool passEnded) const;
    };

    struct Slot {
        Color color;
        std::optional<Sprite> picture;
    };

    /// Made from the template's values on first use, which may come before the object is ever shown.
    struct State {
        const Skeleton* skeleton = nullptr;
        std::vector<Track> tracks;
        std::vector<Slot> slots;
        std::vector<BonePose> poses, fadingPoses;
        std::vector<Affine> places;
        int runsMade = 0;
    };

    // For the bindings of templates.
    void LoopNamed(const std::string& name) { Loop(name); }
    void PlayNamedOnce(const std::string& name) { PlayOnce(name); }

    State& Live() const;
    Track& TrackAt(int index) const;
    ClipRun NewRun(const Clip& clip) const;
    ClipRun* FindRun(int track, int id) const;
    const Clip* ClipNamed(std::string_view name) const;
    std::optional<int> BoneNamed(std::string_view name) const;
    void AdvanceTrack(int index, float seconds);
    void Pose() const;
    const Sprite& PosedPicture(int bone) const;

    Data file_, sheet_, firstClip_;
    std::optional<bool> loop_;
    mutable State state_;
};
