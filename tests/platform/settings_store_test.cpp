#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/temporary_folder.h"

namespace platform {
namespace {

class SettingsStoreTest : public testing::Test {
protected:
    static std::string TextOf(const std::string& file) {
        std::ifstream in(file);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static bool Eventually(const auto& condition) {
        for (int tries = 0; tries < 2000; ++tries) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    TemporaryFolder folder;
    const std::string path = folder.Path() + "/settings.json";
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
    EXPECT_EQ(store.GetInt("signNum", 7), 0);
    EXPECT_EQ(store.GetInt("data", 7), 7);
    EXPECT_FALSE(store.HasKey("gone"));
}

TEST_F(SettingsStoreTest, KeepsEveryDamagedFileAside) {
    int count = 0;
    for (const char* damaged : {"{\"a\": \"cut sho", "", "[1]", "{\"a\": 1, \"b\": null}", "{\"a\": 99999999999}"}) {
        std::ofstream(path) << damaged;
        {
            SettingsStore store(path);
            EXPECT_FALSE(store.HasKey("a"));
            store.SetInt("fresh", 1);
        }
        const std::string aside = path + ".damaged-" + std::to_string(++count);
        EXPECT_TRUE(std::filesystem::exists(aside));
        EXPECT_EQ(TextOf(aside), damaged);
        EXPECT_EQ(SettingsStore(path).GetInt("fresh"), 1);
    }
}

TEST_F(SettingsStoreTest, AFailedWriteIsReportedLeavesTheOldFileAndIsTriedAgain) {
    SettingsStore(path).SetInt("potions", 1);
    std::filesystem::create_directory(path + ".new");

    SettingsStore store(path);
    store.SetInt("potions", 2);
    store.SaveChanges();
    EXPECT_TRUE(Eventually([&] { return store.TakeWriteFailure().has_value(); }));
    EXPECT_EQ(SettingsStore(path).GetInt("potions"), 1);

    std::filesystem::remove(path + ".new");
    EXPECT_TRUE(Eventually([&] { return SettingsStore(path).GetInt("potions") == 2; }));
}

}  // namespace
}  // namespace platform
