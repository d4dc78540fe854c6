#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"

class Engine;

namespace platform {
class Host;
class TemporaryFolder;
}  // namespace platform

/// A running engine with an empty scene. A logged error that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Shuts the engine down, as quitting does.
    void Quit();

    /// Writes a content file. From the first call on, the content folder holds only what the test wrote.
    void Write(const std::string& file, const std::string& text);
    /// Builds a template given as text.
    Ref<Object> Build(const std::string& yaml);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

private:
    std::vector<std::string> errors_;
    LogSink outerSink_;
    int built_ = 0;
    std::unique_ptr<platform::TemporaryFolder> content_;
    std::unique_ptr<platform::Host> host_;
    std::unique_ptr<Engine> engine_;
};
