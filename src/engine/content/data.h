#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A fault in a content file. The message starts with "file:line: ".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Logs the fault as an error, once a run however often the content is used.
void Report(const ContentError& fault);

/// Runs `read`, and reports a content fault in it instead of passing it on.
template <class Read>
void ReportingFaults(Read&& read) {
    try {
        read();
    } catch (const ContentError& fault) {
        Report(fault);
    }
}

/// An immutable tree of values that remembers where it was written; cheap to copy. Asking a value for what it is
/// not throws a `ContentError` that points at it.
class Data {
public:
    enum class Kind { Null, Scalar, List, Map };
    struct Entry;

    Data() = default;

    /// The YAML file at this path in the content folder, ending included. Parsed once a run.
    static Data Load(std::string_view file);
    static Data Parse(std::string_view yaml, std::string_view fileName);

    static Data OfText(std::string text);
    static Data OfNumber(double number);
    static Data OfBool(bool value);
    static Data OfList(std::vector<Data> items);
    static Data OfMap(std::vector<Entry> entries);
    /// The same value, as if it had been written where `other` was.
    Data WrittenAt(const Data& other) const;

    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsScalar() const { return GetKind() == Kind::Scalar; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }
    bool IsNumber() const;
    /// True for exactly this word.
    bool Is(std::string_view word) const { return IsScalar() && Text() == word; }
    explicit operator bool() const { return !IsNull(); }

    const std::string& Text() const;
    float Number() const;
    int Int() const;
    bool Bool() const;
    /// The items of a list; none for null.
    std::span<const Data> Items() const;
    /// The entries of a map in the order written; none for null.
    std::span<const Entry> Entries() const;

    /// Null when the map lacks the key.
    Data operator[](std::string_view key) const;
    Data Require(std::string_view key) const;
    /// Fails on the first key that is not one of these.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Read as any type that a field can have.
    template <class T>
    T As() const;
    template <class T>
    T Or(T fallback) const {
        return IsNull() ? fallback : As<T>();
    }

    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

    std::string ToJson() const;

private:
    struct Node;
    friend class YamlReader;

    explicit Data(Node node);
    Kind GetKind() const;

    std::shared_ptr<const Node> node_;
};

struct Data::Entry {
    Data key, value;
};
