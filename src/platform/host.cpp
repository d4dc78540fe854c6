/*
 * Sets up one run of the game member by member, in the order host.h declares them: the folder is
 * chosen first, then locked, and only then are the window and the settings opened.
 */
#include "platform/host.h"

#include "platform/background_writer.h"
#include "platform/temporary_folder.h"

namespace platform {

Host::Host(const HostOptions& options)
    : temporary_(options.dataFolder.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
      seed(options.seed),
      settings(options.settings),
      device{.language = options.language,
             .dataFolder = temporary_ ? temporary_->Path() : options.dataFolder,
             .simulatedTime = options.now},
      lock(device.dataFolder),
      window(options.mode, options.screen, options.title),
      store(device.dataFolder + "/settings.json") {
    if (window.Headless()) device.openedUrls.emplace();
    // Without the lock, leftovers could belong to another copy that is still writing.
    if (lock.Held()) BackgroundWriter::RemoveLeftovers(device.dataFolder + "/settings.json");
}

Host::~Host() = default;

void Host::EndFrame(double seconds) {
    played_ += seconds;
    store.SaveChanges(played_);
    if (device.simulatedTime) *device.simulatedTime += seconds;
}

}  // namespace platform
