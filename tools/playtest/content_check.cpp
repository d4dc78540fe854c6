/*
 * Loads all content and counts as a fault each error that reaches the log. Reading the files comes
 * first, because it records which templates exist and which of them others use, and that decides
 * which ones are instantiated by themselves. Instantiating them gathers the component classes they
 * place, so the search for unplaced classes has to follow the last template. The tables and sounds
 * are read at the end.
 */
#include "playtest/content_check.h"

#include <set>

#include "core/sound/sound_check.h"
#include "core/sound/sound_path_info.h"
#include "engine/content/resources.h"
#include "engine/rig/rig_data.h"
#include "engine/runtime.h"
#include "hospital/robot/robot_part_table.h"
#include "interaction/tap_overlaps.h"
#include "playtest/log_tap.h"

namespace {

// Walks lists and maps to any depth. A `use` whose value is not a scalar adds no name itself, but
// is still searched for names within.
void CollectUses(const Data& data, std::set<std::string>& used) {
    if (data.IsList()) {
        for (const Data& item : data.Items()) CollectUses(item, used);
    } else if (data.IsMap()) {
        for (const auto& [key, value] : data.Entries()) {
            if (key.Is("use") && value.IsScalar()) used.insert(value.Text());
            CollectUses(value, used);
        }
    }
}

/// Checks one kind of content after another; each fault goes to the log.
class ContentCheck {
public:
    explicit ContentCheck(Engine& engine) : engine_(engine) {}

    void Run() {
        for (const std::string& file : Resources::List("", ".yaml")) ReportingFaults([&] { ReadFile(file); });
        // A template that others use may lean on its surroundings, so it is checked where it is used.
        for (const auto& [path, uses] : templates_) {
            // If A uses B, only A is instantiated here, and B is checked as part of it.
            if (!used_.contains(path)) CheckTemplate(path);
        }
        // What is left over is used only within a cycle.
        for (const auto& [path, uses] : templates_) {
            // If A and B use each other, the loop above skips both. Checking A here reaches B as
            // well, so the set grows while this loop runs and B is not checked twice.
            if (!reached_.contains(path)) CheckTemplate(path);
        }
        CheckEveryClassIsPlaced();
        CheckTables();
        ReportingFaults(CheckSounds);
    }

    int TemplateCount() const { return templates_.size(); }

private:
    void ReadFile(const std::string& file) {
        const Data data = Data::Load(file);
        // Cuts at the first dot: `a/b.yaml` gives `a/b`, while `a/b.x.yaml` also gives `a/b` and
        // so fails the comparison below and is not taken for a template.
        const std::string path = file.substr(0, file.find('.'));
        if (file.ends_with(RigData::kEnding)) {
            RigData::Load(Data::OfText(path).WrittenAt(data));
        } else if (file == path + ".yaml") {
            // The index creates an entry even for a template that uses nothing, so it is still
            // checked and counted.
            CollectUses(data, templates_[path]);
            used_.insert(templates_[path].begin(), templates_[path].end());
        }
    }

    void Reach(const std::string& path) {
        // A name met before ends the recursion, which is what stops it on a cycle.
        if (!reached_.insert(path).second || !templates_.contains(path)) return;
        for (const std::string& used : templates_.at(path)) Reach(used);
    }

    void CheckTemplate(const std::string& path) {
        // Marked before loading, so a template that yields no root is not tried again by the
        // second loop.
        Reach(path);
        const Ref<Object> root = InstantiateAsleep(Template::Load(path));
        if (!root) return;
        CheckComponents(root);
        CheckTapTargets(path, root);
        // Components on hidden objects count as placed too.
        for (const Ref<Component>& component : root->GetAllInChildren<Component>(Hidden::Include)) {
            placed_.insert(&component->Type());
        }
        root->Destroy();
        engine_.Step();
    }

    static void CheckTapTargets(const std::string& path, Ref<Object> root) {
        for (const TapOverlap& overlap : TapTargetsLyingOnEachOther(root)) {
            LogError("{}: the tap targets {} and {} lie {:.0f} % on each other; move one, or drop a copy", path,
                     overlap.first->Path(), overlap.second->Path(), overlap.share * 100);
        }
    }

    void CheckEveryClassIsPlaced() const {
        for (const ComponentType* type : ComponentType::All()) {
            if (type->options.role == Role::Placed && !placed_.contains(type)) {
                LogError("no template places a {}; place one, or give its REGISTER a role", type->name);
            }
        }
    }

    /// Each is read by whoever needs it first; this reads them all now. The sound check reads the sounds' own.
    static void CheckTables() {
        for (const std::string& file : Resources::List("", ".json")) {
            if (file != SoundPathInfo::File()) ReportingFaults([&] { Data::Load(file); });
        }
        JiQiRenPartTable::Instance();  // reads its text as it wakes
    }

    Engine& engine_;
    /// Each template, and those that it uses.
    std::map<std::string, std::set<std::string>> templates_;
    std::set<std::string> used_, reached_;
    std::set<const ComponentType*> placed_;
};

}  // namespace

bool CheckContent(const platform::HostOptions& options) {
    int faults = 0;
    // Set before the host and the engine exist, so errors logged while they start are counted as
    // well.
    const LogTap log([&](const std::string& error) {
        fmt::print(stderr, "{}\n", error);
        ++faults;
    });
    platform::Host host(options);
    Engine engine(host);
    ContentCheck check(engine);
    check.Run();
    fmt::print("{} templates checked, {} faults\n", check.TemplateCount(), faults);
    return faults == 0;
}
