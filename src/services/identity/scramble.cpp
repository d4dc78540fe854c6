/*
 * Shifts a message right by three bits with the key in the gap at the front, and back again.
 * `Decode` needs no key argument, because the first byte carries the key in its top three bits.
 */
#include "services/identity/scramble.h"

namespace Scramble {
namespace {

constexpr unsigned kLow = kLargestKey;
constexpr int kCarry = 8 - kShift;

}  // namespace

std::string Encode(const std::string& plain, std::uint8_t key) {
    std::string out;
    out.reserve(plain.size() + 1);
    unsigned leftover = key & kLow;
    for (const char c : plain) {
        const auto byte = static_cast<unsigned char>(c);
        // With key 5, the byte 0x41 becomes 0x08 | 0xA0 = 0xA8, and its low bits, 1, carry over to
        // the closing byte: 0x20 ^ 5 = 0x25.
        unsigned made = (byte >> kShift) | (leftover << kCarry);
        if (!out.empty()) made ^= key;
        out.push_back(static_cast<char>(made));
        leftover = byte & kLow;
    }
    out.push_back(static_cast<char>((leftover << kCarry) ^ key));
    return out;
}

std::string Decode(const std::string& scrambled) {
    if (scrambled.empty()) return {};
    const unsigned key = static_cast<unsigned char>(scrambled[0]) >> kCarry;
    std::string plain;
    for (size_t at = 0; at + 1 < scrambled.size(); ++at) {
        // The first byte was never mixed with the key, so it is read as it stands.
        const unsigned high = static_cast<unsigned char>(scrambled[at]) ^ (at > 0 ? key : 0);
        const unsigned next = static_cast<unsigned char>(scrambled[at + 1]) ^ key;
        plain.push_back(static_cast<char>(((high << kShift) & 0xff) | (next >> kCarry)));
    }
    return plain;
}

}  // namespace Scramble
