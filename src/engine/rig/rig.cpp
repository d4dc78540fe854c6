/*
 * Plays named clips on the tracks of a rig. The state is built on first use by Live, which nearly
 * everything here passes through; Play and Queue put runs on a track, and Update moves them on,
 * hands over to queued runs and raises the events. The counter behind NewRun gives each run an id,
 * by which handles find it again.
 */
#include "engine/rig/rig.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/content/field_codecs.h"
#include "engine/content/problems.h"
#include "engine/rig/skeleton.h"

REGISTER(Rig);
REGISTER_SHORTHAND("rig", "Rig", "rig");

namespace {

/// Stands in for a rig that could not be read, so that its users go on.
const Skeleton& NoSkeleton() {
    // Both last until the program ends, so a state can keep pointing at them.
    static const RigData kNoRig;
    static const Skeleton kNone{kNoRig};
    return kNone;
}

const Clip* FirstClip(const RigData& rig, const Data& name) {
    if (!name) return rig.clips.empty() ? nullptr : &rig.clips[0];
    const Clip* clip = rig.FindClip(name.Text());
    // The lookup comes first, so "none" means no clip only where the rig has no clip of that name.
    if (!clip && !name.Is("none")) name.Fail(fmt::format("the rig has no clip '{}'", name.Text()));
    return clip;
}

}  // namespace

void Rig::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("rig, sheet, clip, loop", file_, sheet_, firstClip_, loop_);
    FIELDS(speed, onComplete);
    fields.Operation("Loop", this, &Rig::LoopNamed);
    fields.Operation("PlayOnce", this, &Rig::PlayNamedOnce);
}

void Rig::Loaded() {
    Live();
}

void Rig::Check(Problems& problems) const {
    problems.Require(bool(file_), "names no rig");
}

Rig::State& Rig::Live() const {
    if (state_.skeleton) return state_;
    state_.skeleton = &NoSkeleton();
    state_.tracks.resize(1);
    if (!file_) return state_;

    ReportingFaults([&] {
        state_.skeleton = &Skeleton::Of(file_, sheet_);
        const size_t bones = state_.skeleton->rig.bones.size();
        state_.slots.resize(bones);
        // Posing fills these every frame; sized now, they never grow while the room plays.
        for (auto* poses : {&state_.poses, &state_.fadingPoses}) poses->reserve(bones);
        state_.places.reserve(bones);
        // A fault in the clip's name comes after the skeleton is set, so the rig still has its
        // bones and merely plays nothing.
        const Clip* clip = FirstClip(state_.skeleton->rig, firstClip_);
        if (!clip) return;
        state_.tracks[0].current = NewRun(*clip);
        // Without a `loop` setting the clip's own count stands.
        if (loop_) state_.tracks[0].current.times = *loop_ ? 0 : 1;
    });
    return state_;
}

void Rig::SetSheet(std::string_view sheet) {
    State& state = Live();
    sheet_ = Data::OfText(std::string(sheet)).WrittenAt(file_);
    if (!state.slots.empty()) ReportingFaults([&] { state.skeleton = &Skeleton::Of(file_, sheet_); });
}

Rig::Track& Rig::TrackAt(int index) const {
    std::vector<Track>& tracks = Live().tracks;
    // Growing may move the tracks, so a reference from an earlier call must not be used after
    // asking for a higher one. A negative index throws in at().
    if (index >= Count(tracks)) tracks.resize(index + 1);
    return tracks.at(index);
}

ClipRun Rig::NewRun(const Clip& clip) const {
    // Ids start at 1, so the 0 of an empty run matches no run made here.
    return {.clip = &clip, .id = ++state_.runsMade, .times = clip.plays};
}

// The previous run is not searched, so a handle dies when its clip is replaced, even while that
// clip fades out. The pointer holds only until the track or its queue changes.
ClipRun* Rig::FindRun(int index, int id) const {
    Track& track = TrackAt(index);
    if (track.current.id == id) return &track.current;
    const auto run = std::ranges::find(track.queued, id, &ClipRun::id);
    return run == track.queued.end() ? nullptr : &*run;
}

const Clip* Rig::ClipNamed(std::string_view name) const {
    const Clip* clip = Live().skeleton->rig.FindClip(name);
    if (!clip) LogError("{}: the rig has no clip '{}'", Label(), name);
    return clip;
}

ClipPlay Rig::Play(std::string_view name, int track) {
    const Clip* clip = ClipNamed(name);
    // Checked before Rest, so an unknown name leaves the track as it was.
    if (!clip) return {};
    Rest(track);
    TrackAt(track).current = NewRun(*clip);
    // The counter still holds the id of the run just made.
    return {this, track, state_.runsMade};
}

ClipPlay Rig::Queue(std::string_view name, float delay, int track) {
    // With nothing to wait for, the clip starts at once and the delay is dropped.
    if (!TrackAt(track).current.clip) return Play(name, track);
    const Clip* clip = ClipNamed(name);
    if (!clip) return {};
    TrackAt(track).queued.emplace_back(NewRun(*clip)).delay = delay;
    return {this, track, state_.runsMade};
}

void Rig::Stop() {
    for (Track& track : Live().tracks) {
        // A stopped run counts as over, so Advance neither moves it nor reports a pass, and no
        // event follows.
        track.current.stopped = true;
        track.queued.clear();
    }
}

void Rig::Rest(int index) {
    Track& track = TrackAt(index);
    // The outgoing run is kept for a fade of the next one.
    track.previous = std::exchange(track.current, {});
    track.queued.clear();
}

bool Rig::Track::IsNextDue(bool passEnded) const {
    if (queued.empty()) return false;
    if (queued[0].delay > 0) return current.age + Time::kTolerance >= queued[0].delay;
    // A clip set to three passes hands over after the third, while an endless one does so after
    // whichever pass ends next.
    return current.IsOver() || (passEnded && current.times == 0);
}

void Rig::Update() {
    // The tracks are fetched anew each time round, because a listener may play on a higher track
    // and make the list grow.
    for (int i = 0; i < Count(Live().tracks); ++i) AdvanceTrack(i, Time::Delta() * speed);
}

void Rig::AdvanceTrack(int index, float seconds) {
    Track& track = state_.tracks[index];
    // The outgoing clip keeps moving while the new one fades in.
    if (track.current.age < track.current.fadeSeconds) track.previous.Advance(seconds);
    const bool passEnded = track.current.Advance(seconds);
    // Copied, because the handover below and the listeners may both replace the current run.
    const ClipRun ended = passEnded ? track.current : ClipRun();
    // The handover comes before the events, so listeners already find the next clip as the current
    // one.
    if (track.IsNextDue(passEnded)) {
        track.previous = std::exchange(track.current, track.queued[0]);
        track.queued.erase(track.queued.begin());
    }
    if (!passEnded) return;

    // Last of all, because listeners play other clips.
    onLoop(ended.clip->name);
    // Judged by the copy, so a listener of onLoop that stops or replaces the clip does not
    // suppress its completion.
    if (!ended.IsOver()) return;
    ended.onComplete();
    onComplete(ended.clip->name);
}

std::string Rig::Current(int track) const {
    const Clip* clip = TrackAt(track).current.clip;
    return clip ? clip->name : "";
}

float Rig::Progress(int track) const {
    const ClipRun& run = TrackAt(track).current;
    return run.clip ? run.Progress() : 0;
}

bool Rig::IsPlaying() const {
    // An empty run is never over, as its count of 0 means for ever, so the clip is tested too.
    return std::ranges::any_of(Live().tracks, [](const Track& t) { return t.current.clip && !t.current.IsOver(); });
}

bool Rig::HasClip(std::string_view name) const {
    return Live().skeleton->rig.FindClip(name) != nullptr;
}

float Rig::ClipLength(std::string_view name) const {
    const Clip* clip = ClipNamed(name);
    return clip ? clip->length : 0;
}

void Rig::RequireClips(Problems& problems, const std::vector<std::string>& names) const {
    for (const std::string& name : names) {
        // HasClip does not log, so a missing name is passed to `problems` alone.
        problems.Require(name.empty() || HasClip(name), fmt::format("its rig has no clip '{}'", name));
    }
}
