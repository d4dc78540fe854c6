/*
 * Spreads the loading of a template over many frames. Work reads the template's file and the files
 * it mentions, directly or through others, then makes the blueprint, and builds the object or
 * switches scene if the request asks for it. Data::Load parses a file once a run, so the later
 * steps find these files parsed already.
 */
#include "engine/content/load_request.h"

#include "engine/base/lists.h"
#include "engine/scene/scene.h"

namespace {

// Counted, not timed, so that loading takes the same number of frames on every machine.
constexpr int kFilesPerFrame = 4;
/// A few milliseconds' work, even for the first use of the pictures and rigs that they set up.
constexpr int kBuildStepsPerFrame = 500;

// A deque keeps its elements in place when one is added at the end, and the references handed out
// and each running Work rely on that.
struct Requests : std::deque<LoadRequest> {};

}  // namespace

LoadRequest& LoadRequest::Make(std::string_view path) {
    LoadRequest& request = PerRun<Requests>().emplace_back();
    request.result_ = Template::Load(path);
    return request;
}

Ref<LoadRequest> LoadRequest::ForTemplate(std::string_view path) {
    LoadRequest& request = Make(path);
    RunFor(&request, request.Work({}));
    return &request;
}

Ref<LoadRequest> LoadRequest::ToBuild(std::string_view path) {
    LoadRequest& request = Make(path);
    RunFor(&request, request.Work({}, true));
    return &request;
}

Ref<LoadRequest> LoadRequest::ForScene(std::string name) {
    LoadRequest& request = Make("Scenes/" + name);
    RunFor(&request, request.Work(std::move(name)));
    return &request;
}

void LoadRequest::OnDone(const CallBack<>& completion) {
    if (done_) return completion();
    onDone_.Add(completion);
}

Routine LoadRequest::Work(std::string sceneName, bool build) {
    if (result_) files_.push_back(result_.Path());
    for (int read = 0; !files_.empty(); files_.pop_front()) {
        if (read++ % kFilesPerFrame == 0) co_await NextFrame();
        ReportingFaults([this] { QueueMentions(Data::Load(files_.front() + ".yaml")); });
        // The front file is still queued here, so the value stays below kFilesRead: a first file
        // that queues three more gives 0.9 * 1 / (1 + 4) = 0.18. The maximum keeps progress from
        // falling when a file adds many others.
        progress_ = std::max(progress_, kFilesRead * read / (read + Count(files_)));
    }
    co_await NextFrame();
    if (result_) result_.GetBlueprint();
    progress_ = kFilesRead;
    if (build) {
        Construction construction(result_);
        while (!construction.Continue(kBuildStepsPerFrame)) co_await NextFrame();
        built_ = construction.Result();
    }

    if (!sceneName.empty()) {
        co_await Until([this] { return allowSwitch; });
        Scene::Load(sceneName);
    }
    co_await NextFrame();
    // Set before the callbacks run, so that a callback that asks IsDone or calls OnDone finds the
    // request finished.
    done_ = true;
    onDone_.RaiseOnce();
}

void LoadRequest::QueueMentions(const Data& data) {
    if (data.IsList()) {
        for (const Data& item : data.Items()) QueueMentions(item);
    } else if (data.IsMap()) {
        for (const Data::Entry& entry : data.Entries()) QueueMentions(entry.value);
    } else if (data.IsScalar() && data.Text().find('/') != std::string::npos && !Contains(seen_, data.Text())) {
        // Noted before the lookup, so that files that mention each other cannot keep the queue
        // going for ever, and a text that names no template is looked up only once.
        seen_.push_back(data.Text());
        if (Template::Exists(data.Text())) files_.push_back(data.Text());
    }
}
