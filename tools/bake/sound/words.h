#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake::sound {

using Words = std::vector<std::string>;

/// The pieces of `text` between separators, without the empty ones.
Words Split(std::string_view text, char separator);

/// The number that `word` spells. Throws std::invalid_argument when it is none or lies outside the range.
float Number(std::string_view word, float least, float most);

/// What `word` stands for among the choices. Throws std::invalid_argument, listing them, when it is not there.
template <class T>
T Choose(std::string_view what, std::string_view word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    std::string known;
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
        known.append(" ").append(name);
    }
    throw std::invalid_argument("unknown " + std::string(what) + " '" + std::string(word) + "'; there are:" + known);
}

}  // namespace bake::sound
