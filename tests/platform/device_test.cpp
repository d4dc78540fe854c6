/*
 * Checks what the desktop platform layer accepts from outside and what it writes to disk. Command
 * lines are parsed into host options, with bad values refused by an exception whose message is one
 * short line. Addresses are filtered by their scheme before they are opened. The analytics log
 * must stay within a size limit and survive something else standing in its file's place, keeping
 * its events until it can write them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/command_line.h"
#include "platform/services/analytics_file.h"
#include "platform/temporary_folder.h"

namespace platform {
namespace {

// Puts the program's name in front, since parsing expects arguments laid out as for main, and
// returns the filled options. Whatever the parser throws on a bad value passes through to the
// caller.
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
    // The last second but one of a leap day shows that 29 February is accepted in 2028 and that no
    // field is shifted on the way through.
    EXPECT_EQ(FormatLocalTime(*options.now), "2028-02-29T23:59:58");
}

TEST(CommandLine, RefusesBadValuesInOneClearLine) {
    // Both strings must outlive the table below, which keeps only pointers to their characters.
    const std::string controls = "--set=banner_id=a\nb\x1b[2J", huge = "--set=country=" + std::string(100'000, 'U');
    struct Case {
        std::vector<const char*> arguments;
        std::string says;
    };
    // Each case gives the arguments and a piece of text that the refusal must contain. In the case
    // with control characters, the newline and the escape are each shown as a question mark and
    // the printable rest is kept, so a value cannot break the line or steer the terminal. A date
    // such as 2026-02-30 is well formed but names no real day, and is refused like a plain word.
    const Case cases[] = {
        {{"--size=0x0"}, "--size wants"},
        {{"--size=800x600x2"}, "--size wants"},
        {{"--size=600x800"}, "--size wants"},
        {{"--lang=fr"}, "--lang wants"},
        {{"--set=adverts=all"}, "must be one of local, demo, none"},
        {{"--set=colour=red"}, "there is no setting 'colour'"},
        {{"--set=country"}, "KEY=VALUE"},
        {{"--set=country=usa"}, "two capital letters"},
        {{huge.c_str()}, "at most 100 characters"},
        {{controls.c_str()}, "'a?b?[2J'"},
        {{"--set=country=DE", "--set=country=FR"}, "more than once"},
        {{"--set=app_id=org.marigold.hospital&x=1"}, "a package name"},
        {{"--set=app_id=javascript:go()"}, "a package name"},
        {{"--set=app_id=hospital"}, "a package name"},
        {{"--set=app_id=org..hospital"}, "a package name"},
        {{"--set=recommended_package=1.x"}, "a package name"},
        {{"--set=poll_host=a.example/path"}, "a host"},
        {{"--set=poll_host=a.example:123456"}, "a host"},
        {{"--data-dir=/sys/marigold"}, "cannot be kept in '/sys/marigold': Operation not permitted"},
        {{"--data-dir=/proc/self/marigold"}, "cannot be kept in '/proc/self/marigold'"},
        {{"--now=2026-02-30"}, "--now wants"},
        {{"--now=soon"}, "--now wants"},
        {{"--what"}, "--what"},
    };
    for (const auto& [arguments, says] : cases) {
        try {
            Parse(arguments);
            ADD_FAILURE() << arguments.front() << " was taken";
        } catch (const std::exception& refused) {
            const std::string line = refused.what();
            EXPECT_NE(line.find(says), std::string::npos) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
            // The limit holds even for the value of 100,000 characters, so a message may not
            // repeat its input in full.
            EXPECT_LT(line.size(), 300u) << arguments.front();
        }
    }
}

TEST(CommandLine, TakesEveryGoodSetting) {
    // Empty values for the identity host and the recommended package are accepted, unlike
    // malformed ones. A host may carry a port, and a product name may contain a space.
    const HostOptions options =
        Parse({"--set=app_id=com.example.game_2", "--set=banner_id=ca-app-pub-1/2", "--set=poll_host=127.0.0.1:8080",
               "--set=identity_host=", "--set=recommended_package=", "--set=consent=required",
               "--set=privacy_host=privacy.example.org", "--set=product_name=Marigold 2"});
    EXPECT_EQ(options.settings.appId, "com.example.game_2");
    EXPECT_EQ(options.settings.bannerId, "ca-app-pub-1/2");
    EXPECT_EQ(options.settings.pollHost, "127.0.0.1:8080");
    EXPECT_TRUE(options.settings.consentRequired);
    EXPECT_EQ(options.settings.privacyHost, "privacy.example.org");
    EXPECT_EQ(options.settings.productName, "Marigold 2");
}

TEST(Device, OpensOnlyWebAndStoreAddresses) {
    Host host;
    // Even a web address is refused if it contains a space, and so is an empty one.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:go()", "https://a.example/ b", ""}) {
        EXPECT_FALSE(host.device.OpenUrl(url)) << url;
    }
    EXPECT_TRUE(host.device.OpenUrl("https://a.example/b"));
    EXPECT_FALSE(host.device.OpenUrl("market://details?id=a.b")) << "a desktop has no store";
    host.device.hasStore = true;
    EXPECT_TRUE(host.device.OpenUrl("itms-apps://itunes.example/app/id1"));
    // The store address is listed although opening it returned false for want of a store, while
    // the addresses refused above never reach the list.
    EXPECT_EQ(*host.device.openedUrls, (std::vector<std::string>{"https://a.example/b", "market://details?id=a.b",
                                                                 "itms-apps://itunes.example/app/id1"}));
}

TEST(AnalyticsFile, StaysBounded) {
    Host host;
    Replies replies;
    AnalyticsFile analytics(host.device, replies);
    analytics.Start([](const Failure&) {});
    // A thousand events of 2,000 characters each come to at least two million bytes before any
    // other fields.
    for (int i = 0; i < 1000; ++i) analytics.LogEvent(std::string(2000, 'x'), "time", 1.5f);

    std::streamoff bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(host.device.dataFolder)) bytes += file.file_size();
    // The lower bound shows that logging went on past a single limit's worth; the upper one allows
    // two, plus 5,000 bytes of slack for about two more events.
    EXPECT_GT(bytes, AnalyticsFile::kMostBytes);
    EXPECT_LT(bytes, AnalyticsFile::kMostBytes * 2 + 5000);
}

TEST(AnalyticsFile, NeverWritesThroughALinkOrWaitsForAPipeAndTriesAgainAfterAFailure) {
    Host host;
    const std::string file = host.device.dataFolder + "/analytics.jsonl";
    const TemporaryFolder elsewhere;
    const std::string precious = elsewhere.Path() + "/precious";
    std::ofstream(precious) << "precious";
    // Each entry puts a different obstacle at the log's path: a link to a file that must not
    // change, a pipe that nobody reads, and a folder that is not empty. Opening such a pipe for
    // writing normally blocks until a reader comes, so waiting there would hang the test.
    const std::function<void()> plants[] = {
        [&] { std::filesystem::create_symlink(precious, file); },
        [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        [&] { std::filesystem::create_directories(file + "/in the way"); },
    };
    for (const auto& plant : plants) {
        plant();
        Replies replies;
        AnalyticsFile analytics(host.device, replies);
        Failure failure;
        analytics.Start([&](const Failure& said) { failure = said; });
        // The failure reaches the callback only when the replies are delivered, so this has to
        // come before the check.
        replies.Deliver();
        EXPECT_TRUE(failure);
        analytics.LogEvent("while it failed");

        // The obstacle may be a folder with contents, which needs a recursive removal; for a link,
        // only the link itself goes. The next event must then write the one kept from before as
        // well.
        std::filesystem::remove_all(file);
        analytics.LogEvent("after");
        std::ifstream in(file);
        const std::string written{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(written.find("while it failed"), std::string::npos) << written;
        EXPECT_NE(written.find("after"), std::string::npos);
        // The path has to be free again, or the next obstacle could not be created there.
        std::filesystem::remove(file);
    }
    std::ifstream in(precious);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
}

}  // namespace
}  // namespace platform
