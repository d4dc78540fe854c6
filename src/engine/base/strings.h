#pragma once

#include <string>
#include <string_view>

/// Cuts off and returns what stands before the first `separator`, or all of `text` when there is none.
constexpr std::string_view TakeUntil(std::string_view& text, char separator) {
    const size_t at = text.find(separator);
    const std::string_view head = text.substr(0, at);
    text.remove_prefix(at == text.npos ? text.size() : at + 1);
    return head;
}

constexpr std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

constexpr bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

/// Characters, not bytes, of UTF-8 text.
constexpr int CountCharacters(std::string_view text) {
    int count = 0;
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
    return count;
}

/// Takes the last character off UTF-8 text, however many bytes it has.
inline void EraseLastCharacter(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xc0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}
