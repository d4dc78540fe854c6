#pragma once

#include <map>
#include <optional>

#include "engine/base/event.h"
#include "engine/base/named_enum.h"
#include "engine/content/fields.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

/// Declares the codec of a plain value, whose two functions are then defined in a source file.
// NOLINTBEGIN(bugprone-macro-parentheses): a type in parentheses is no type.
#define DECLARE_FIELD_CODEC(Type)                        \
    template <>                                          \
    struct FieldCodec<Type> {                            \
        static void Read(const Data& data, Type& value); \
        static Data Write(const Type& value);            \
    }
// NOLINTEND(bugprone-macro-parentheses)

DECLARE_FIELD_CODEC(bool);
DECLARE_FIELD_CODEC(int);
DECLARE_FIELD_CODEC(float);
DECLARE_FIELD_CODEC(std::string);
/// [x, y], or one number for both.
DECLARE_FIELD_CODEC(Vec2);
/// [x, y, z], or [x, y] with z = 0.
DECLARE_FIELD_CODEC(Vec3);
/// [left, bottom, right, top].
DECLARE_FIELD_CODEC(Rect);
/// "#rgb", "#rrggbb", "#rrggbbaa", or [r, g, b] and [r, g, b, a] from 0 to 1.
DECLARE_FIELD_CODEC(Color);
/// Kept as written, for a component that reads it in its own way.
DECLARE_FIELD_CODEC(Data);

int ReadEnumValue(const Data& data, const EnumNames& names);

template <NamedEnum E>
struct FieldCodec<E> {
    static void Read(const Data& data, E& value) { value = static_cast<E>(ReadEnumValue(data, NamesOf(value))); }
    static Data Write(E value) { return Data::OfText(EnumName(value)); }
};

/// The object that a template means by `path`: a path from `holder` if there is one, else the nearest object of that
/// name, looking below `holder` first and then below each object above it.
Ref<Object> ResolveObject(const Data& path, Ref<Object> holder);
Ref<Component> ResolveComponent(const Data& path, Ref<Object> holder, ComponentTest test, const std::type_info& type);
Data WriteReference(Ref<SceneEntity> target);

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Data& data, Ref<T>& value, Ref<Object> holder) {
        if (!data) {
            value = nullptr;
        } else if constexpr (std::same_as<T, Object>) {
            value = ResolveObject(data, holder);
        } else {
            value = ResolveComponent(data, holder, IsA<T>, typeid(T)).template As<T>();
        }
    }
    static Data Write(const Ref<T>& value) { return WriteReference(value.template As<SceneEntity>()); }
    static void Copy(const Ref<T>& from, Ref<T>& to, const Redirects& redirects) {
        to = redirects.For(from.template As<Entity>()).template As<T>();
    }
};

/// One binding or a list of them: `{on: ../Door, call: Door.Open}`, `{on: Glow, call: SetActive, with: true}`.
/// Without `on`, the holder itself is meant.
struct EventCodec {
    static void Read(const Data& data, EventBase& event, Ref<Object> holder);
    static Data Write(const EventBase& event);
    static void Copy(const EventBase& from, EventBase& to, const Redirects& redirects);
};

template <class... Args>
struct FieldCodec<Event<Args...>> : EventCodec {};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Data& data, std::vector<T>& list, Ref<Object> holder) {
        list.clear();
        list.reserve(data.Items().size());
        for (const Data& item : data.Items()) {
            T value{};
            ReadField(item, value, holder);
            list.push_back(std::move(value));
        }
    }
    static Data Write(const std::vector<T>& list) {
        std::vector<Data> items;
        items.reserve(list.size());
        for (const auto& value : list) items.push_back(FieldCodec<T>::Write(value));
        return Data::OfList(std::move(items));
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const Redirects& redirects) {
        to.clear();
        to.reserve(from.size());
        for (const auto& original : from) {
            T value{};
            CopyField<T>(original, value, redirects);
            to.push_back(std::move(value));
        }
    }
};

template <class Key, class T>
struct FieldCodec<std::map<Key, T>> {
    static void Read(const Data& data, std::map<Key, T>& map, Ref<Object> holder) {
        map.clear();
        for (const Data::Entry& entry : data.Entries()) ReadField(entry.value, map[entry.key.As<Key>()], holder);
    }
    static Data Write(const std::map<Key, T>& map) {
        std::vector<Data::Entry> entries;
        entries.reserve(map.size());
        for (const auto& [key, value] : map) {
            entries.push_back({FieldCodec<Key>::Write(key), FieldCodec<T>::Write(value)});
        }
        return Data::OfMap(std::move(entries));
    }
    static void Copy(const std::map<Key, T>& from, std::map<Key, T>& to, const Redirects& redirects) {
        to.clear();
        for (const auto& [key, value] : from) CopyField(value, to[key], redirects);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(const Data& data, std::optional<T>& value) { value = data.As<T>(); }
    static Data Write(const std::optional<T>& value) { return value ? FieldCodec<T>::Write(*value) : Data(); }
};

/// A plain record with a `Describe` of its own is written as a map.
template <class T>
requires requires(T record, Fields& fields) {
    record.Describe(fields);
}
struct FieldCodec<T> {
    static void Read(const Data& data, T& record, Ref<Object> holder) {
        const Fields fields = Fields::Of(record);
        for (const Data::Entry& entry : data.Entries()) fields.Read(entry, holder, "this record");
    }
    static Data Write(const T& record) { return Fields::Of(record).Write(); }
    static void Copy(const T& from, T& to, const Redirects& redirects) {
        Fields::Of(to).CopyFrom(Fields::Of(from), redirects);
    }
};
