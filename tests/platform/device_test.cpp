#include <gtest/gtest.h>

#include <filesystem>

#include "platform/command_line.h"
#include "platform/services/analytics_file.h"

namespace platform {
namespace {

HostOptions Parse(std::vector<const char*> arguments) {
    HostOptions options;
    CommandLine line("game", "", options);
    line.AddRepeatableRunOptions();
    arguments.insert(arguments.begin(), "game");
    line.Parse(arguments.size(), const_cast<char**>(arguments.data()));
    return options;
}

TEST(CommandLine, ReadsEveryOption) {
    const HostOptions options = Parse({"--size", "1024x768", "--lang", "zh", "--set", "adverts=demo", "--set",
                                       "country=CN", "--seed", "9", "--now", "2028-02-29T23:59:58Z"});
    EXPECT_EQ(options.screen.width, 1024);
    EXPECT_EQ(options.language, Language::chinese);
    EXPECT_EQ(options.settings.adverts, AdvertMode::demo);
    EXPECT_EQ(options.settings.country, "CN");
    EXPECT_EQ(options.seed, 9u);
    EXPECT_EQ(FormatLocalTime(*options.now), "2028-02-29T23:59:58");
}

TEST(CommandLine, RefusesBadValues) {
    for (const char* bad : {"--size=0x0", "--size=800x600x2", "--size=600x800", "--lang=fr", "--set=adverts=all",
                            "--set=colour=red", "--set=country", "--now=2026-02-30", "--now=soon", "--what"}) {
        EXPECT_ANY_THROW(Parse({bad})) << bad;
    }
}

TEST(Device, OpensOnlyWebAndStoreAddresses) {
    Host host;
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:go()", "https://a.example/ b", ""}) {
        EXPECT_FALSE(host.device.OpenUrl(url)) << url;
    }
    EXPECT_TRUE(host.device.OpenUrl("market://details?id=a.b"));
    EXPECT_EQ(*host.device.openedUrls, std::vector<std::string>{"market://details?id=a.b"});
}

TEST(AnalyticsFile, StaysBounded) {
    Host host;
    Replies replies;
    AnalyticsFile analytics(host.device, replies);
    analytics.Start([](const Failure&) {});
    for (int i = 0; i < 1000; ++i) analytics.LogEvent(std::string(2000, 'x'), "time", 1.5f);

    std::streamoff bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(host.device.dataFolder)) bytes += file.file_size();
    EXPECT_GT(bytes, AnalyticsFile::kMostBytes);
    EXPECT_LT(bytes, AnalyticsFile::kMostBytes * 2 + 5000);
}

}  // namespace
}  // namespace platform
