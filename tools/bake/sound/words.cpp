/*
 * Cuts text into words and reads numbers strictly, so that a mistyped value raises an error.
 */
#include "words.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace bake::sound {

Words Split(std::string_view text, char separator) {
    Words words;
    for (size_t start = 0, end; start < text.size(); start = end + 1) {
        end = std::min(text.find(separator, start), text.size());
        if (end > start) words.emplace_back(text.substr(start, end - start));
    }
    return words;
}

float Number(std::string_view word, float least, float most) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // Text left over, as in "5x", is refused. The negated range test also catches "nan", which
    // fails both comparisons.
    if (error != std::errc() || end != word.end() || !(value >= least && value <= most)) {
        throw std::invalid_argument(fmt::format("'{}' is not a number from {} to {}", word, least, most));
    }
    return value;
}

}  // namespace bake::sound
