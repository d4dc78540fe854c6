#pragma once

#include <deque>

#include "engine/content/template.h"

/// Gets a template ready a little in each frame, so that a loading screen stays alive. A request lasts for the run.
class LoadRequest : public Entity {
public:
    /// The progress at which all files have been read.
    static constexpr float kFilesRead = 0.9f;

    static Ref<LoadRequest> ForTemplate(std::string_view path);
    /// Reads the template and then builds it asleep, as `InstantiateAsleep` does, a part in each frame.
    static Ref<LoadRequest> ToBuild(std::string_view path);
    /// Loads "Scenes/<name>", and switches to it as soon as `allowSwitch` permits.
    static Ref<LoadRequest> ForScene(std::string name);

    /// While false, a scene request waits at `kFilesRead`.
    bool allowSwitch = true;

    /// From 0 to 1, never falling. It reaches 1 only when the request is done.
    float Progress() const { return done_ ? 1 : progress_; }
    bool IsDone() const { return done_; }
    /// Empty when there is no such template.
    const Template& Result() const { return result_; }
    /// What a request `ToBuild` built, once it is done.
    Ref<Object> Built() const { return built_; }
    /// Runs at once when the request is done already.
    void OnDone(const CallBack<>& completion);

    std::string Label() const override { return "loading " + result_.Path(); }

private:
    static LoadRequest& Make(std::string_view path);
    Routine Work(std::string sceneName, bool build = false);
    /// Queues what the values in `data` name and the template will need.
    void QueueMentions(const Data& data);

    Template result_;
    Ref<Object> built_;
    std::deque<std::string> files_;
    std::vector<std::string> seen_;
    float progress_ = 0;
    bool done_ = false;
    Event<> onDone_;
};
