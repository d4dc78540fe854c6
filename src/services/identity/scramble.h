#pragma once

#include <cstdint>
#include <string>

/// How a request to the identity service is scrambled: its bits move 3 places across the byte boundaries, and a key
/// of 3 bits, drawn anew for every message, fills the first gap and is mixed into every byte after the first.
namespace Scramble {

inline constexpr int kShift = 3;
inline constexpr int kLargestKey = (1 << kShift) - 1;

/// One byte longer than `plain`. `key` is from 0 to `kLargestKey`.
std::string Encode(const std::string& plain, std::uint8_t key);
/// The inverse of `Encode`, as the service reads it.
std::string Decode(const std::string& scrambled);

}  // namespace Scramble
