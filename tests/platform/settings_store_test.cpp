/*
 * Checks that SettingsStore carries its keys from run to run through a JSON file, and copes with
 * damaged files, other things in the file's place and failed writes. Tests often keep a store in a
 * block of its own, because its changes are on disk once it is destroyed, and then open a second
 * store on the same path to see what was saved. The outcome of SaveChanges comes later than the
 * call, so the tests of failed writes poll for it. The fixture's destructor adds a check to every
 * test: nothing beside the data folder was touched.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/background_writer.h"
#include "platform/temporary_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public testing::Test {
protected:
    SettingsStoreTest() {
        fs::create_directory(data);
        std::ofstream(outside) << "precious";
    }

    ~SettingsStoreTest() override {
        EXPECT_EQ(TextOf(outside), "precious") << "nothing outside the data folder is written";
        // Two entries are expected, the data folder and the outside file; a stray file next to
        // them would make three.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 2);
    }

    static std::string TextOf(const std::string& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Gives up after 2000 tries of 10 milliseconds, about 20 seconds, so a condition that stays
    // false fails the test instead of hanging it.
    static bool Eventually(const auto& condition) {
        for (int tries = 0; tries < 2000; ++tries) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(data)) names.push_back(entry.path().filename());
        // A directory is listed in no particular order, so the names are sorted before they are
        // compared.
        std::ranges::sort(names);
        return names;
    }

    // Declared first, since the paths below are built from it and members are initialised in this
    // order.
    TemporaryFolder folder;
    const std::string data = folder.Path() + "/data", outside = folder.Path() + "/outside";
    const std::string path = data + "/settings.json";
};

TEST_F(SettingsStoreTest, RemembersBetweenRuns) {
    {
        SettingsStore store(path);
        store.SetString("data", "{\"名字\": 1}");
        store.SetInt("signNum", 0);
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    const SettingsStore store(path);
    EXPECT_EQ(store.GetString("data"), "{\"名字\": 1}");
    // A stored zero counts as a value, so the fallback 7 is not used; below, a key that holds text
    // does give the fallback.
    EXPECT_EQ(store.GetInt("signNum", 7), 0);
    EXPECT_EQ(store.GetInt("data", 7), 7);
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(Files(), std::vector<std::string>{"settings.json"});
}

TEST_F(SettingsStoreTest, KeepsEveryDamagedFileAsideAndEveryKeyThatReadsWell) {
    struct Case {
        std::string text;
        std::vector<std::string> kept;
    };
    // A key is kept if its value is text or a whole number that fits an int. In the last case
    // 2147483648 is one too large and 1.5 is not whole, which leaves data and d. Text that is cut
    // short, empty or no object keeps nothing.
    const Case cases[] = {
        {"{\"a\": \"cut sho", {}},
        {"", {}},
        {"[1]", {}},
        {"{\"a\": 99999999999}", {}},
        {"{\"a\": 1, \"b\": null}", {"a"}},
        {"{\"signNum\": 2147483648, \"data\": \"{}\", \"c\": 1.5, \"d\": -3}", {"data", "d"}},
    };
    int count = 0;
    for (const auto& [text, kept] : cases) {
        fs::remove(path);
        std::ofstream(path) << text;
        {
            SettingsStore store(path);
            for (const char* key : {"a", "b", "c", "d", "data", "signNum"}) {
                EXPECT_EQ(store.HasKey(key), std::ranges::count(kept, key) == 1) << text << ": " << key;
            }
        }
        // The number rises with every damaged file, so the six cases leave copies 1 to 6 and none
        // replaces an earlier one.
        const std::string aside = path + ".damaged-" + std::to_string(++count);
        EXPECT_EQ(TextOf(aside), text);
        const SettingsStore again(path);
        for (const std::string& key : kept) EXPECT_TRUE(again.HasKey(key)) << "the good part is saved: " << key;
        EXPECT_FALSE(fs::exists(path + ".damaged-" + std::to_string(count + 1))) << "what is left reads well";
    }
}

TEST_F(SettingsStoreTest, WhatIsNoPlainFileIsNeitherFollowedNorReadButKeptAside) {
    const auto link = [&](const std::string& at) { fs::create_symlink(outside, at); };
    const auto pipe = [&](const std::string& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); };
    const auto folderAt = [&](const std::string& at) { fs::create_directory(at); };
    const auto endless = [&](const std::string& at) { fs::create_symlink("/dev/zero", at); };
    // A store that opened these as files would touch the outside file through the link, wait at
    // the pipe for a writer, or read zeros without end.
    const std::function<void(const std::string&)> plants[] = {link, pipe, folderAt, endless};
    int count = 0;
    for (const auto& plant : plants) {
        plant(path);
        {
            SettingsStore store(path);
            EXPECT_FALSE(store.HasKey("a"));
            store.SetInt("a", 1);
        }
        // symlink_status looks at the entry itself; a plain exists would follow the link and judge
        // its target.
        EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".damaged-" + std::to_string(++count))));
        EXPECT_EQ(SettingsStore(path).GetInt("a"), 1);
        // Clears the place for the next plant, as no link, pipe or folder can be made where the
        // saved file stands.
        fs::remove(path);
    }
}

TEST_F(SettingsStoreTest, NoChangeStaysOffTheDiskForMoreThanAQuarterSecondOfPlay) {
    SettingsStore store(path);
    // Frames far quicker than the disk, as when the game is played faster than its clock.
    constexpr int kFramesPerSecond = 60;
    for (int frame = 1; frame <= kFramesPerSecond; ++frame) {
        store.SetInt("frame", frame);
        store.SaveChanges(double(frame) / kFramesPerSecond);
        const int quarterSecondAgo = frame - kFramesPerSecond / 4;
        // A fresh store sees what is on disk now. A quarter second is 60 / 4 = 15 frames, plus one
        // of grace: in frame 40 the disk must hold at least 24. For the first frames the bound is
        // negative, so a file not yet written passes.
        ASSERT_GE(SettingsStore(path).GetInt("frame"), quarterSecondAgo - 1) << "in frame " << frame;
    }
}

TEST_F(SettingsStoreTest, TheNewVersionIsWrittenToAFileOfItsOwnNotThroughALinkLeftInItsPlace) {
    // If a write went through either link, the outside file would change and the destructor's
    // check would fail.
    fs::create_symlink(outside, path + ".new");
    fs::create_symlink(outside, path + BackgroundWriter::kTemporarySuffix + "AAAAAA");
    {
        SettingsStore store(path);
        store.SetInt("a", 1);
    }
    EXPECT_EQ(SettingsStore(path).GetInt("a"), 1);
    BackgroundWriter::RemoveLeftovers(path);
    EXPECT_EQ(Files(), std::vector<std::string>{"settings.json"});
}

TEST_F(SettingsStoreTest, AFailedWriteIsReportedLeavesWhatIsInTheWayAndIsTriedAgain) {
    // This temporary store is destroyed at the end of the statement, which leaves a saved file for
    // the rename below.
    SettingsStore(path).SetInt("potions", 1);
    SettingsStore store(path);
    fs::rename(path, data + "/moved");
    // A folder with something in it cannot be replaced by renaming a file onto it, so the write
    // has to fail.
    fs::create_directories(path + "/in the way");

    store.SetInt("potions", 2);
    store.SaveChanges(0);
    EXPECT_TRUE(Eventually([&] { return store.TakeWriteFailure().has_value(); }));
    EXPECT_TRUE(fs::exists(path + "/in the way"));

    fs::remove_all(path);
    // The store gets no further call after the way is cleared, so the 2 can come only from its own
    // new attempt.
    EXPECT_TRUE(Eventually([&] { return SettingsStore(path).GetInt("potions") == 2; }));
}

TEST_F(SettingsStoreTest, TheRealCauseIsTold) {
    // The outside path is a plain file, so using it as a folder gives the system's own error,
    // whose text must reach the caller.
    SettingsStore store(outside + "/settings.json");
    store.SetInt("potions", 2);
    store.SaveChanges(0);
    std::optional<std::string> failure;
    EXPECT_TRUE(Eventually([&] { return bool(failure = store.TakeWriteFailure()); }));
    EXPECT_NE(failure->find("Not a directory"), std::string::npos) << *failure;
}

}  // namespace
}  // namespace platform
