/*
 * Converts between `Data` and the basic field types: numbers, text, vectors, rectangles, colours
 * and enum names. The vector-like types share `ReadNumbers`, which checks the length of a list and
 * fills it up, and `WriteNumbers`, which gives a plain list back. Input of the wrong shape ends in
 * `Data::Fail`, and the code after such a call counts on it not returning.
 */
#include <fmt/core.h>

#include <charconv>

#include "engine/content/field_codecs.h"

namespace {

/// The numbers of a list that has `least` to `most` of them, padded to `most`.
std::vector<float> ReadNumbers(const Data& data, size_t least, size_t most, float padding, std::string_view form) {
    if (!data.IsList() || data.Items().size() < least || data.Items().size() > most) {
        data.Fail(fmt::format("expected {}", form));
    }
    std::vector<float> numbers;
    for (const Data& item : data.Items()) numbers.push_back(item.Number());
    // Padding lets callers index up to `most` without a check: [1, 2] read as a Vec3 becomes 1, 2,
    // 0.
    numbers.resize(most, padding);
    return numbers;
}

Data WriteNumbers(const std::vector<float>& numbers) {
    return FieldCodec<std::vector<float>>::Write(numbers);
}

Color ReadHexColor(const Data& data) {
    // Text without the leading '#' leaves no digits and so fails the length check below.
    std::string digits = data.Text().starts_with('#') ? data.Text().substr(1) : "";
    // Short forms grow to eight digits: "#fbc" becomes "ffbbcc" and then "ffbbccff", which is
    // opaque.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    uint32_t rgba = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), rgba, 16).ptr;
    // Parsing stops at the first character that is no hex digit, so the end is checked as well as
    // the length: "#12345g" has the right length but stops after five.
    if (digits.size() != 8 || end != digits.data() + 8) data.Fail("expected a colour such as \"#ffb3cf\"");
    // The low byte is the alpha: "#ffb3cf80" gives 128 / 255, about 0.5.
    return Color::Hex(rgba >> 8).WithAlpha((rgba & 255) / 255.f);
}

}  // namespace

void FieldCodec<bool>::Read(const Data& data, bool& value) {
    value = data.Bool();
}
Data FieldCodec<bool>::Write(const bool& value) {
    return Data::OfBool(value);
}

void FieldCodec<int>::Read(const Data& data, int& value) {
    value = data.Int();
}
Data FieldCodec<int>::Write(const int& value) {
    return Data::OfNumber(value);
}

void FieldCodec<float>::Read(const Data& data, float& value) {
    value = data.Number();
}
Data FieldCodec<float>::Write(const float& value) {
    return Data::OfNumber(value);
}

void FieldCodec<std::string>::Read(const Data& data, std::string& value) {
    value = data.Text();
}
Data FieldCodec<std::string>::Write(const std::string& value) {
    return Data::OfText(value);
}

void FieldCodec<Data>::Read(const Data& data, Data& value) {
    value = data;
}
Data FieldCodec<Data>::Write(const Data& value) {
    return value;
}

void FieldCodec<Vec2>::Read(const Data& data, Vec2& value) {
    // A single number stands for both axes, so 3 reads as (3, 3).
    const std::vector<float> n = data.IsScalar() ? std::vector(2, data.Number()) : ReadNumbers(data, 2, 2, 0, "[x, y]");
    value = {n[0], n[1]};
}
Data FieldCodec<Vec2>::Write(const Vec2& value) {
    return WriteNumbers({value.x, value.y});
}

void FieldCodec<Vec3>::Read(const Data& data, Vec3& value) {
    // Unlike a Vec2, this takes no single number; the depth may be left out and is then 0.
    const std::vector<float> n = ReadNumbers(data, 2, 3, 0, "[x, y] or [x, y, z]");
    value = {n[0], n[1], n[2]};
}
Data FieldCodec<Vec3>::Write(const Vec3& value) {
    return WriteNumbers({value.x, value.y, value.z});
}

void FieldCodec<Rect>::Read(const Data& data, Rect& value) {
    const std::vector<float> n = ReadNumbers(data, 4, 4, 0, "[left, bottom, right, top]");
    value = {{n[0], n[1]}, {n[2], n[3]}};
}
Data FieldCodec<Rect>::Write(const Rect& value) {
    return WriteNumbers({value.min.x, value.min.y, value.max.x, value.max.y});
}

void FieldCodec<Color>::Read(const Data& data, Color& value) {
    if (data.IsScalar()) {
        value = ReadHexColor(data);
    } else {
        // Three numbers give an opaque colour, as the padding is 1.
        const std::vector<float> n = ReadNumbers(data, 3, 4, 1, "[r, g, b] or [r, g, b, a]");
        value = {n[0], n[1], n[2], n[3]};
    }
}
Data FieldCodec<Color>::Write(const Color& value) {
    // Written as four numbers even if it was read from hex text; `Read` accepts both.
    return WriteNumbers({value.r, value.g, value.b, value.a});
}

int ReadEnumValue(const Data& data, const EnumNames& names) {
    const std::optional<int> value = names.ValueOf(data.Text());
    if (!value) data.Fail(fmt::format("'{}' is no {}", data.Text(), names.TypeName()));
    return *value;
}
