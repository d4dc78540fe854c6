/*
 * Runs the icon cache against a local test server. A request goes through the URL's entry to the
 * download manager, which loads three at a time and queues the rest; finished pictures land in the
 * "icons" folder beside an index file. Restarting the game makes the cache rebuild itself from
 * that index, so the tests damage files around a restart and then compare entry states and the
 * server's request counts.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime.h"
#include "platform/host.h"
#include "platform/plain_file.h"
#include "play/play_test.h"
#include "services/promotion/icon_cache.h"
#include "support/test_server.h"

namespace {

namespace fs = std::filesystem;

// The server belongs to the fixture, not to the game, so its counts run on across Restart.
struct IconCache : PlayTest {
    TestServer server;

    // Looked up anew for each check, so no reference is held across a Restart.
    static LocalFileManager::CachedFile& Entry(const std::string& url) { return LocalFileManager::Instance().Get(url); }
    static fs::path Index() { return fs::path(Engine::Host().device.dataFolder) / LocalFileManager::FILE; }
};

TEST_F(IconCache, FetchesThreeAtATimeOnceForAllAndNeverAgainAfterARestart) {
    const std::vector<std::string> urls = {server.Url("/slow/icon_sun.png"), server.Url("/slow/icon_sea.png"),
                                           server.Url("/slow/icon_leaf.png"), server.Url("/slow/icon_rose.png"),
                                           server.Url("/slow/icon_plum.png")};
    std::vector<int> heard;
    const Ref<Object> view = Find("Title");  // Any owner for the callbacks.
    for (int caller = 0; caller < 5; ++caller) {
        // Five callers ask for one URL before it has arrived. They must share a single request and
        // be called in the order they asked; caller is captured by value because the loop changes
        // it.
        Entry(urls[0]).GetIcon({view, [&heard, caller](const Sprite& icon) {
                                    EXPECT_EQ(icon.Size(), Vec2(0.32f, 0.32f));
                                    heard.push_back(caller);
                                }});
    }
    for (size_t i = 1; i < urls.size(); ++i) Entry(urls[i]).GetIcon({view, [] {}});
    // Five different URLs are wanted: three load and two wait. The repeated calls for the first
    // URL take no further places.
    EXPECT_EQ(DownloadManager::Instance().Loading(), 3u);
    EXPECT_EQ(DownloadManager::Instance().Waiting(), 2u);

    PlayUntil([&] {
        return std::ranges::all_of(urls, [&](const std::string& url) { return Entry(url).state == IconState::READY; });
    });
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(server.MostAtOnce(), 3);
    // The server counts by path, so scheme and host are cut off first.
    for (const std::string& url : urls) EXPECT_EQ(server.Requests(url.substr(url.find("/slow"))), 1) << url;

    // Every cached icon is decoded as the game starts, so a file lost afterwards takes nothing away in this run.
    Restart();
    fs::remove(Index().parent_path() / "icons" / LocalFileManager::NameOf(urls[0]));
    const int requests = server.AllRequests();
    for (const std::string& url : urls) {
        // No frame passes between the request and the check, so a callback that came even one
        // frame later would fail.
        bool called = false;
        Entry(url).GetIcon({Find("Title"), [&] { called = true; }});
        EXPECT_TRUE(called) << "a cached icon is given inside the call: " << url;
    }
    // File names are the SHA-1 of the URL in hex, shown here by the standard digest of "abc".
    EXPECT_EQ(LocalFileManager::NameOf("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_TRUE(fs::exists(Index().parent_path() / "icons" / LocalFileManager::NameOf(urls[1])));
    // Gives a belated download the time to reach the server before the counts are compared.
    WaitFrames(10);
    EXPECT_EQ(server.AllRequests(), requests);
}

TEST_F(IconCache, AFailedIconGivesItsPlaceBackAndACutIndexKeepsWhatCameBefore) {
    // Five ways to fail: no picture, an error status, a body cut short, a foreign scheme and a
    // missing host. Being more than the three places, they would block the good icons if failures
    // kept theirs.
    const std::vector<std::string> bad = {server.Url("/files/not_an_image.png"), server.Url("/status/404"),
                                          server.Url("/cut/icon_sun.png"), "ftp://127.0.0.1/icon.png",
                                          "https:///icon.png"};
    // The first good icon comes last, and still its record leads the index.
    const std::vector<std::string> good = {server.Url("/slow/icon_sea.png"), server.Url("/files/icon_leaf.png"),
                                           server.Url("/files/icon_rose.png")};
    int called = 0;
    const Ref<Object> view = Find("Title");
    for (const std::string& url : bad) Entry(url).GetIcon({view, [&] { ++called; }});
    for (const std::string& url : good) Entry(url).GetIcon({view, [&] { ++called; }});
    PlayUntil([&] { return DownloadManager::Instance().Loading() == 0; });
    // Just the three good icons call back; a failure stays silent.
    EXPECT_EQ(called, 3);
    for (const std::string& url : bad) EXPECT_NE(Entry(url).state, IconState::READY) << url;
    EXPECT_EQ(server.Requests("/files/not_an_image.png"), 1);
    EXPECT_FALSE(fs::exists(Index().parent_path() / "icons" / LocalFileManager::NameOf(bad[0])))
        << "what is no picture is not kept";

    const std::string indexed = platform::ReadPlainFile(Index().string(), 1 << 20).value_or("");
    for (const std::string& url : bad) EXPECT_THAT(indexed, testing::Not(testing::HasSubstr(url)));

    // The index ends half way through its third record, and the second record's picture is gone.
    const fs::path index = Index();
    Restart([&](platform::Host&) {
        // Thirty bytes off the end reach no further back than the third record, so the first two
        // stay readable.
        fs::resize_file(index, fs::file_size(index) - 30);
        fs::remove(index.parent_path() / "icons" / LocalFileManager::NameOf(good[1]));
    });
    EXPECT_EQ(Entry(good[0]).state, IconState::READY);
    // Its record is whole but its picture is gone, so it must count as not loaded.
    EXPECT_EQ(Entry(good[1]).state, IconState::NOT_START);
    EXPECT_EQ(Entry(good[2]).state, IconState::NOT_START);
    EXPECT_EQ(Entry(bad[0]).state, IconState::NOT_START) << "the next run tries a failed icon again";

    // A second start with no new damage shows that the index left by the previous one can be read
    // again.
    Restart();
    EXPECT_EQ(Entry(good[0]).state, IconState::READY) << "the mended index is whole";
    EXPECT_EQ(Entry(good[1]).state, IconState::NOT_START);
}

}  // namespace
