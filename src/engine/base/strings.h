#pragma once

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
