/*
 * Implements a value read from content files or made in code: null, a scalar, a list or a map.
 * Nodes are shared and constant, so any change of a value means a new node. Scalars are kept as
 * text and parsed only when asked for as a number or a bool. A wrong kind or a bad value goes
 * through `Fail`, which throws a `ContentError` that begins with the file and line.
 */
#include "engine/content/data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/content/data_node.h"

namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    // `from_chars` takes a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12px" is no number and "1.5" is no int. The last test
    // turns away "inf" and "nan", which `from_chars` accepts for a float.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    // Unsigned, so that the bytes of UTF-8 characters don't compare as less than a space and pass
    // through unchanged.
    for (const unsigned char c : text) {
        quoted += c < ' ' || c == '"' || c == '\\' ? fmt::format("\\u{:04x}", c) : std::string(1, c);
    }
    return quoted + '"';
}

struct ReportedFaults : std::set<std::string> {};

}  // namespace

void Report(const ContentError& fault) {
    // The set remembers each message for the run, so a fault met again, say in a template that is
    // read many times, is logged once.
    if (PerRun<ReportedFaults>().insert(fault.what()).second) LogError("{}", fault.what());
}

Data::Data(Node node) : node_(std::make_shared<const Node>(std::move(node))) {}

Data Data::OfText(std::string text) {
    return Data({.kind = Kind::Scalar, .text = std::move(text)});
}
Data Data::OfBool(bool value) {
    return Data({.kind = Kind::Scalar, .text = value ? "true" : "false", .isBare = true});
}
Data Data::OfList(std::vector<Data> items) {
    return Data({.kind = Kind::List, .items = std::move(items)});
}
Data Data::OfMap(std::vector<Entry> entries) {
    return Data({.kind = Kind::Map, .entries = std::move(entries)});
}

Data Data::OfNumber(double number) {
    // Seven digits hide the noise of a float widened to double: 0.1f gives "0.1" and not
    // "0.10000000149011612".
    const std::string text = number == std::floor(number) ? fmt::format("{}", number) : fmt::format("{:.7g}", number);
    // JSON has no infinity or NaN, so `ToJson` has to quote them.
    return Data({.kind = Kind::Scalar, .text = text, .isBare = std::isfinite(number)});
}

Data Data::WrittenAt(const Data& other) const {
    if (!other.node_) return *this;
    // Works on a copy, because other values may share the node. Nested values keep their own
    // places.
    Node moved = node_ ? *node_ : Node();
    moved.file = other.node_->file;
    moved.line = other.node_->line;
    return Data(std::move(moved));
}

Data::Kind Data::GetKind() const {
    return node_ ? node_->kind : Kind::Null;
}

bool Data::IsNumber() const {
    return IsScalar() && ParseWhole<float>(Text());
}

const std::string& Data::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return node_->text;
}

float Data::Number() const {
    const std::optional<float> number = ParseWhole<float>(Text());
    if (!number) Fail(fmt::format("expected a number, not '{}'", Text()));
    return *number;
}

int Data::Int() const {
    const std::optional<int> number = ParseWhole<int>(Text());
    if (!number) Fail(fmt::format("expected a whole number, not '{}'", Text()));
    return *number;
}

bool Data::Bool() const {
    if (!Is("true") && !Is("false")) Fail(fmt::format("expected true or false, not '{}'", Text()));
    return Is("true");
}

std::span<const Data> Data::Items() const {
    // Null reads as an empty list, and likewise as an empty map below, so callers can loop over an
    // absent key without a check.
    if (IsNull()) return {};
    if (!IsList()) Fail("expected a list");
    return node_->items;
}

std::span<const Data::Entry> Data::Entries() const {
    if (IsNull()) return {};
    if (!IsMap()) Fail("expected a map of keys and values");
    return node_->entries;
}

Data Data::operator[](std::string_view key) const {
    for (const Entry& entry : Entries()) {
        // The first match wins if a key occurs twice.
        if (entry.key.Is(key)) return entry.value;
    }
    return {};
}

Data Data::Require(std::string_view key) const {
    Data value = (*this)[key];
    // A key that is written with a null value counts as missing too.
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return value;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::count(keys, entry.key.Text()) == 0) {
            entry.key.Fail(fmt::format("unknown key '{}'", entry.key.Text()));
        }
    }
}

std::string Data::Where() const {
    return node_ && node_->file ? fmt::format("{}:{}", *node_->file, node_->line) : "(no file)";
}

void Data::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

std::string Data::ToJson() const {
    if (IsNull()) return "null";
    if (IsScalar()) return node_->isBare ? Text() : Quoted(Text());
    std::string inside;
    for (const Data& item : node_->items) inside += ',' + item.ToJson();
    for (const auto& [key, value] : node_->entries) inside += ',' + Quoted(key.Text()) + ':' + value.ToJson();
    // Each element put a comma in front of itself, so ",1,2" becomes "1,2"; with no elements there
    // is nothing to erase.
    inside.erase(0, 1);
    return IsList() ? '[' + inside + ']' : '{' + inside + '}';
}
