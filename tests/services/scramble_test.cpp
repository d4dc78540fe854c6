#include "services/identity/scramble.h"

#include <gtest/gtest.h>

namespace {

TEST(Scramble, ShiftsTheBitsAcrossTheBytesAndMixesInTheKey) {
    // 'A' is 010 00001: its high five bits come down, the key stands above them, and its low three end the message.
    EXPECT_EQ(Scramble::Encode("A", 5), std::string("\xa8\x25", 2));
    const std::string text = R"({"name":"张三","id":"11010120120505123x"})";
    for (std::uint8_t key = 0; key <= Scramble::kLargestKey; ++key) {
        const std::string scrambled = Scramble::Encode(text, key);
        EXPECT_EQ(scrambled.size(), text.size() + 1);
        EXPECT_EQ(static_cast<unsigned char>(scrambled[0]) >> 5, key);
        EXPECT_EQ(Scramble::Decode(scrambled), text);
    }
}

}  // namespace
