/*
 * Gives each test its own host and engine, with helpers to step frames and build objects from
 * text. Errors logged along the way are gathered and fail the test at its end.
 */
#include "support/engine_test.h"

#include <filesystem>
#include <fstream>

#include "engine/content/resources.h"
#include "engine/runtime.h"
#include "platform/host.h"
#include "platform/temporary_folder.h"

EngineTest::EngineTest() : host_(std::make_unique<platform::Host>()), engine_(std::make_unique<Engine>(*host_)) {
    outerSink_ = SetLogSink([this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors_.push_back(line);
    });
}

EngineTest::~EngineTest() {
    // The engine goes first, so errors from its shutdown are still gathered. The sink captures
    // `this` and must be replaced before the fixture is gone.
    Quit();
    SetLogSink(outerSink_);
    EXPECT_THAT(errors_, testing::IsEmpty());
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) engine_->Step();
}

void EngineTest::Wait(float seconds) {
    // Rounds to the nearest frame, so under half a frame steps none.
    Step(std::lround(seconds * Time::kFramesPerSecond));
}

void EngineTest::Quit() {
    engine_.reset();
}

void EngineTest::Write(const std::string& file, const std::string& text) {
    if (!content_) content_ = std::make_unique<platform::TemporaryFolder>();
    Resources::SetFolders(content_->Path(), Resources::BakedFolder());
    const std::filesystem::path path = std::filesystem::path(content_->Path()) / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

Ref<Object> EngineTest::Build(const std::string& yaml) {
    // A new name each time keeps one build from overwriting another's file.
    const std::string path = fmt::format("built{}", ++built_);
    Write(path + ".yaml", yaml);
    return Instantiate(Template::Load(path));
}
