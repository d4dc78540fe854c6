/*
 * Reads rig files into bones, pictures and clips, and keeps each result by its path for the run.
 * Bone names are collected before their settings, and clips come last, because each stage looks up
 * names from the one before. Bones and pictures are referred to by index, so their lists only ever
 * grow during reading. Key times become shares of the clip's length.
 */
#include "engine/rig/rig_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/lists.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/content/field_codecs.h"
#include "engine/content/resources.h"

namespace {

// These words sit among the bone names of a clip, so a bone that bears one of them cannot be
// keyed.
bool IsClipSetting(const Data& key) {
    return key.Is("length") || key.Is("plays") || key.Is("like");
}

/// The time of a clip's last timed key.
float LastKeyTime(const Data& clip) {
    float last = 0;
    for (const auto& [bones, channels] : clip.Entries()) {
        if (IsClipSetting(bones)) continue;
        for (const auto& [channel, keys] : channels.Entries()) {
            // Only keys written as a map carry seconds; lists and single values adapt to whatever
            // length the clip has. The last entry is the latest, as ReadKeys insists on rising
            // times.
            if (keys.IsMap() && !keys.Entries().empty()) last = std::max(last, keys.Entries().back().key.Number());
        }
    }
    return last;
}

/// Turns one rig file into its data.
class RigReader {
public:
    RigData Read(const Data& file, const Data& path) {
        file.AllowOnly({"sheet", "origin", "bones", "clips"});
        const auto bones = file.Require("bones").Entries();
        if (bones.empty()) file.Fail("a rig needs a bone");
        rig_.sheet = file["sheet"] ? file["sheet"] : path;
        rig_.origin = file["origin"];
        // Index 0 is the picture "none", so a key or bone that names it finds this entry.
        rig_.pictures = {Data::OfText("none")};

        // Being first, the root shifts the file's bones up by one, and a bone called "root" in the
        // file is refused as a duplicate.
        rig_.bones.push_back({.name = Data::OfText("root")});
        for (const auto& [name, settings] : bones) {
            if (rig_.FindBone(name.Text()) >= 0) name.Fail(fmt::format("there already is a bone '{}'", name.Text()));
            rig_.bones.push_back({.name = name});
        }
        // All names are known by now, so a bone may have a parent that is written further down.
        for (int i = 0; i < Count(bones); ++i) ReadBone(bones[i].value, rig_.bones[i + 1]);
        OrderBones();

        // Each clip is added as soon as it is read, which is why `like` finds only those above it.
        for (const auto& [name, clip] : file["clips"].Entries()) rig_.clips.push_back(ReadClip(name.Text(), clip));
        // Moving the data out leaves the reader spent, so each file needs a new one.
        return std::move(rig_);
    }

private:
    int BoneNamed(std::string_view name, const Data& where) const {
        const int bone = rig_.FindBone(name);
        if (bone < 0) where.Fail(fmt::format("the rig has no bone '{}'", name));
        return bone;
    }

    // Equal ids share one index, which is what picture keys store as their number.
    int PictureNamed(const Data& id) {
        const auto known = std::ranges::find(rig_.pictures, id.Text(), &Data::Text);
        if (known != rig_.pictures.end()) return static_cast<int>(known - rig_.pictures.begin());
        rig_.pictures.push_back(id);
        return Count(rig_.pictures) - 1;
    }

    void ReadBone(const Data& entry, RigData::Bone& bone) {
        // A plain word is the short form for the parent: "arm: body" hangs arm on body and leaves
        // the other settings at their defaults.
        const Data settings = entry.IsScalar() ? Data() : entry;
        settings.AllowOnly({"parent", "picture", "pictures", "at", "turn", "scale", "alpha", "color"});
        if (const Data parent = entry.IsScalar() ? entry : settings["parent"]) {
            bone.parent = BoneNamed(parent.Text(), parent);
        }
        bone.at = settings["at"];
        bone.turn = settings["turn"].Or(0.f);
        bone.scale = settings["scale"].Or(Vec2(1, 1));
        bone.rest.alpha = settings["alpha"].Or(1.f);
        bone.rest.color = settings["color"].Or(Color());
        for (const Data& id : settings["pictures"].Items()) bone.choices.push_back(PictureNamed(id));
        if (settings["picture"]) {
            bone.picture = PictureNamed(settings["picture"]);
        } else {
            // Without `picture`, the first of `pictures` is shown or, failing that, the picture
            // named like the bone.
            bone.picture = bone.choices.empty() ? PictureNamed(bone.name) : bone.choices[0];
        }
    }

    void OrderBones() {
        std::vector<int> depths;
        for (int i = 0; i < Count(rig_.bones); ++i) {
            int depth = 0;
            for (int bone = i; bone != RigData::kRoot; bone = rig_.bones[bone].parent) {
                // A sound chain has fewer steps than there are bones. Two bones that are each
                // other's parent make three with the root, and the fourth step reveals the circle.
                if (++depth > Count(rig_.bones)) rig_.bones[i].name.Fail("the bone's parents go round in a circle");
            }
            depths.push_back(depth);
            rig_.parentsFirst.push_back(i);
        }
        // Only this list of indexes is sorted, since parents and curves refer to bones by
        // position. Depths {0, 2, 1} give the order 0, 2, 1, and bones of equal depth keep the
        // file's order.
        std::ranges::stable_sort(rig_.parentsFirst, {}, [&](int bone) { return depths[bone]; });
    }

    Clip ReadClip(const std::string& name, const Data& entry) {
        Clip clip;
        if (const Data like = entry["like"]) {
            const Clip* model = rig_.FindClip(like.Text());
            if (!model) like.Fail(fmt::format("no clip above this one is called '{}'", like.Text()));
            // The copy brings the model's length, plays and curves. The clip's own curves are
            // added behind them and so win in Clip::Apply.
            clip = *model;
        } else if (const float last = LastKeyTime(entry); last > 0) {
            clip.length = last;
        }
        clip.name = name;
        // A written length beats both the model's and the last key's. Copied curves hold shares of
        // time, so they stretch with it.
        clip.length = entry["length"].Or(clip.length);
        clip.plays = entry["plays"].Or(clip.plays);
        // Tested before the curves are read, because their times are divided by it.
        if (clip.length <= 0) entry["length"].Fail("a clip must last longer than 0 s");

        for (const auto& [bones, channels] : entry.Entries()) {
            if (!IsClipSetting(bones)) ReadCurves(bones, channels, clip);
        }
        return clip;
    }

    void ReadCurves(const Data& bones, const Data& channels, Clip& clip) {
        const float stagger = channels["stagger"].Or(0.f) / clip.length;
        for (const auto& [channel, keys] : channels.Entries()) {
            if (channel.Is("ease") || channel.Is("stagger")) continue;
            Curve curve{.channel = channel.As<BoneChannel>()};
            ReadKeys(keys, channels["ease"].Or(InOutSine), clip.length, curve);
            // One entry may key several bones, their names parted by spaces; each gets its own
            // copy of the curve.
            for (std::string_view names = bones.Text(); !names.empty(); names = Trim(names)) {
                curve.bone = BoneNamed(TakeUntil(names, ' '), bones);
                clip.curves.push_back(curve);
                // Each further bone lags by one more stagger, wrapped to stay below 1 as
                // Curve::Apply expects. At length 2, a stagger of 0.5 s gives lags of 0, 0.25,
                // 0.5, 0.75 and then 0 again.
                curve.lag += stagger - std::floor(curve.lag + stagger);
            }
        }
    }

    void ReadKeys(const Data& keys, Easing easing, float length, Curve& curve) {
        const auto add = [&](float time, const Data& value) {
            // Curve::Apply searches the keys by halves, so times must rise; two equal ones are
            // refused as well.
            if (!curve.keys.empty() && time <= curve.keys.back().time)
                value.Fail("keys go in the order of their times");
            curve.keys.push_back(ReadKey(value, curve.channel, {.time = time, .easing = easing}));
        };
        if (keys.IsMap()) {
            for (const auto& [seconds, value] : keys.Entries()) add(seconds.Number() / length, value);
        } else if (keys.IsList()) {
            // Pictures do not blend, so each of them gets a whole share of the time.
            const int steps = Count(keys.Items()) - (curve.channel == BoneChannel::picture ? 0 : 1);
            // The keys added so far serve as the index. Five numbers fall at 0, 0.25, 0.5, 0.75
            // and 1, while four pictures fall at 0, 0.25, 0.5 and 0.75. The minimum of 1 spares a
            // single number a division by 0.
            for (const Data& value : keys.Items()) add(Count(curve.keys) / float(std::max(1, steps)), value);
        } else {
            // A lone value is one key, which holds for the whole clip.
            add(0, keys);
        }
        // Curve::Apply reads a key without asking whether there is one.
        if (curve.keys.empty()) keys.Fail("a channel needs a key");
    }

    /// "12", or "12 OutBack".
    Curve::Key ReadKey(const Data& written, BoneChannel channel, Curve::Key key) {
        const auto word = [&](std::string_view text) { return Data::OfText(std::string(text)).WrittenAt(written); };
        std::string_view rest = written.Text();
        const Data value = word(TakeUntil(rest, ' '));
        // A second word replaces the channel's easing for this key alone.
        if (!rest.empty()) key.easing = word(Trim(rest)).As<Easing>();

        if (channel == BoneChannel::color) {
            key.color = value.As<Color>();
        } else {
            key.number = channel == BoneChannel::picture ? static_cast<float>(PictureNamed(value)) : value.Number();
        }
        return key;
    }

    RigData rig_;
};

}  // namespace

const RigData& RigData::Load(const Data& path) {
    // A map never moves its entries, so references handed out earlier survive the loading of
    // further rigs.
    auto& loaded = PerRun<std::map<std::string, RigData>>();
    if (const auto known = loaded.find(path.Text()); known != loaded.end()) return known->second;

    const std::string file = path.Text() + std::string(kEnding);
    if (!Resources::Exists(file)) path.Fail(fmt::format("there is no rig '{}'", file));
    // The right side is evaluated first, so a file that fails to read leaves no empty entry behind
    // to be taken for a loaded rig.
    return loaded[path.Text()] = RigReader().Read(Data::Load(file), path);
}

int RigData::FindBone(std::string_view name) const {
    const auto bone = std::ranges::find_if(bones, [&](const Bone& one) { return one.name.Is(name); });
    // Callers test for a negative index to learn that the name is unknown.
    return bone == bones.end() ? -1 : static_cast<int>(bone - bones.begin());
}

// The pointer leads into the list, so it holds only while no clip is added. Of two clips with the
// same name, the first is found.
const Clip* RigData::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(clips, name, &Clip::name);
    return clip == clips.end() ? nullptr : &*clip;
}
