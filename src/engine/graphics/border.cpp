/*
 * Maps a border onto a Rect, with left and bottom in min and right and top in max, and writes that
 * form even for four equal sides.
 */
#include "engine/graphics/border.h"

void FieldCodec<Border>::Read(const Data& data, Border& value) {
    if (data.IsScalar()) {
        value = {data.Number(), data.Number(), data.Number(), data.Number()};
    } else {
        const Rect sides = data.As<Rect>();
        value = {sides.min.x, sides.min.y, sides.max.x, sides.max.y};
    }
}

Data FieldCodec<Border>::Write(const Border& value) {
    return FieldCodec<Rect>::Write({{value.left, value.bottom}, {value.right, value.top}});
}
