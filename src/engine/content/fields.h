#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/content/data.h"

class Object;

/// While a subtree is copied: which entity of the copy stands for which of the original.
struct Redirects {
    std::vector<std::pair<Ref<Entity>, Ref<Entity>>> pairs;

    /// The copy of `entity`, or `entity` itself when it lies outside the subtree.
    Ref<Entity> For(Ref<Entity> entity) const;
};

/// Teaches fields a type. A specialisation has
///     static void Read(const Data& data, T& value);       or, to look for objects, (data, value, Ref<Object> holder)
///     static Data Write(const T& value);
///     static void Copy(const T& from, T& to, const Redirects& redirects);       only when assigning will not do
template <class T>
struct FieldCodec;

template <class T>
void ReadField(const Data& data, T& value, Ref<Object> holder) {
    if constexpr (requires { FieldCodec<T>::Read(data, value, holder); }) {
        FieldCodec<T>::Read(data, value, holder);
    } else {
        FieldCodec<T>::Read(data, value);
    }
}

template <class T>
void CopyField(const T& from, T& to, [[maybe_unused]] const Redirects& redirects) {
    if constexpr (requires { FieldCodec<T>::Copy(from, to, redirects); }) {
        FieldCodec<T>::Copy(from, to, redirects);
    } else {
        to = from;
    }
}

template <class T>
T Data::As() const {
    T value{};
    ReadField(*this, value, {});
    return value;
}

/// The named members of one component or record, as its `Describe` lists them.
class Fields {
public:
    template <class Described>
    static Fields Of(const Described& described) {
        Fields fields;
        const_cast<Described&>(described).Describe(fields);
        return fields;
    }

    /// Lists members under the comma-separated `names`. `FIELDS` writes the names for you.
    template <class... Members>
    void operator()(std::string_view names, Members&... members) {
        (Append(names, &members, kCodec<Members>), ...);
    }

    /// Lets a template bind an event to this member function, with a fixed value for its parameter if it has one.
    template <class Self, class Result, class Class, class... Parameter>
    void Operation(std::string_view name, Self* self, Result (Class::*method)(Parameter...)) {
        operations_.push_back({name, [self, method]([[maybe_unused]] const Data& argument) -> std::function<void()> {
                                   return [self, method, ... value = argument.As<std::decay_t<Parameter>>()] {
                                       (self->*method)(value...);
                                   };
                               }});
    }

    /// Sets one field. References are looked for from `holder`; `typeName` is for the message about an unknown key.
    void Read(const Data::Entry& entry, Ref<Object> holder, std::string_view typeName) const;
    /// Where a field stands in the list; past the end for an unknown one.
    size_t Rank(std::string_view name) const;
    Data Write() const;
    /// `other` describes the same class.
    void CopyFrom(const Fields& other, const Redirects& redirects) const;
    /// The call of a listed operation; empty when there is none of this name.
    std::function<void()> BindOperation(std::string_view name, const Data& argument) const;

private:
    struct Codec {
        void (*read)(const Data& data, void* value, Ref<Object> holder);
        Data (*write)(const void* value);
        void (*copy)(const void* from, void* to, const Redirects& redirects);
    };

    template <class T>
    static constexpr Codec kCodec = {
        [](const Data& data, void* value, Ref<Object> holder) { ReadField(data, *static_cast<T*>(value), holder); },
        [](const void* value) { return FieldCodec<T>::Write(*static_cast<const T*>(value)); },
        [](const void* from, void* to, const Redirects& redirects) {
            CopyField(*static_cast<const T*>(from), *static_cast<T*>(to), redirects);
        },
    };

    struct Field {
        std::string_view name;
        void* value;
        const Codec* codec;
    };

    struct ListedOperation {
        std::string_view name;
        std::function<std::function<void()>(const Data& argument)> bind;
    };

    /// Takes the first name off `names`.
    void Append(std::string_view& names, void* value, const Codec& codec);

    std::vector<Field> fields_;
    std::vector<ListedOperation> operations_;
};

/// Inside `Describe(Fields& fields)`: lists members under their own names.
#define FIELDS(...) fields(#__VA_ARGS__, __VA_ARGS__)
/// Inside `Describe(Fields& fields)`: lets templates bind events to a member function.
#define OPERATION(Method) fields.Operation(#Method, this, &std::remove_pointer_t<decltype(this)>::Method)
