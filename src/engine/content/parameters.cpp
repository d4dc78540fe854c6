/*
 * Fills in the parameters of a template file in two steps: each declared name gets a value, from
 * the arguments or its default, and then the tree is rebuilt with those values. Values that were
 * put in are not searched for '$' again. Rebuilt texts, lists and maps keep the place of the
 * original, so a later fault still points at the right line.
 */
#include "engine/content/parameters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace {

using Values = std::vector<Data::Entry>;

const Data::Entry* Lookup(std::span<const Data::Entry> values, std::string_view name) {
    const auto found = std::ranges::find_if(values, [&](const Data::Entry& entry) { return entry.key.Is(name); });
    return found == values.end() ? nullptr : &*found;
}

Data SubstituteText(const Data& scalar, const Values& values) {
    const std::string& text = scalar.Text();
    if (text.find('$') == text.npos) return scalar;

    std::string result;
    for (size_t at = 0; at < text.size();) {
        if (text[at] != '$') {
            result += text[at++];
            continue;
        }
        // A name is letters and digits, so "$kind_open" is the parameter `kind` followed by "_open".
        size_t end = at + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        const std::string name = text.substr(at + 1, end - at - 1);
        const Data::Entry* parameter = Lookup(values, name);
        if (!parameter) scalar.Fail(fmt::format("there is no parameter '{}'", name));
        // The whole text is one name, so the value goes in as it is, with its own kind and place.
        // In "$kind_open" `end` stops at the underscore instead, so kind = door is spliced to
        // "door_open", and a list in that position is a fault.
        if (at == 0 && end == text.size()) return parameter->value;
        result += parameter->value.Text();
        at = end;
    }
    return Data::OfText(result).WrittenAt(scalar);
}

Data Substitute(const Data& data, const Values& values) {
    if (data.IsScalar()) return SubstituteText(data, values);
    if (data.IsList()) {
        std::vector<Data> items;
        for (const Data& item : data.Items()) items.push_back(Substitute(item, values));
        return Data::OfList(std::move(items)).WrittenAt(data);
    }
    if (data.IsNull()) return data;
    Values entries;
    for (const auto& [key, value] : data.Entries())
        entries.push_back({Substitute(key, values), Substitute(value, values)});
    return Data::OfMap(std::move(entries)).WrittenAt(data);
}

}  // namespace

Data WithParameters(const Data& file, const Data& arguments) {
    const Data parameters = file["params"];
    // Comes before the return for a file without `params`, so that arguments to such a file fail
    // instead of being ignored.
    for (const auto& [name, value] : arguments.Entries()) {
        if (!Lookup(parameters.Entries(), name.Text())) {
            name.Fail(fmt::format("the template has no parameter '{}'", name.Text()));
        }
    }
    if (!parameters) return file;

    // A default may be made of the parameters before it.
    Values values;
    for (const auto& [name, fallback] : parameters.Entries()) {
        const Data::Entry* argument = Lookup(arguments.Entries(), name.Text());
        // `values` holds only the earlier parameters here, so a default that names a later one
        // fails. Given `kind: door` and `sound: $kind_open`, the argument kind = gate makes sound
        // "gate_open".
        values.push_back({name, argument ? argument->value : Substitute(fallback, values)});
    }
    return Substitute(file, values);
}
