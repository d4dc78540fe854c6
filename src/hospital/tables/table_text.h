#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The lines of a table file as UTF-8. The file is gb2312, unless a byte-order mark names another encoding.
std::vector<std::string> DecodeTableLines(std::string_view bytes);

/// Empty pieces stay.
std::vector<std::string_view> SplitCells(std::string_view text, char separator);

// Each of these throws for a cell that is not of its type.
void ReadCell(std::string_view cell, int& value);
void ReadCell(std::string_view cell, float& value);
void ReadCell(std::string_view cell, bool& value);
void ReadCell(std::string_view cell, std::string& value);

template <class Item>
void ReadCell(std::string_view cell, std::vector<Item>& list) {
    for (const std::string_view item : SplitCells(cell, '$')) ReadCell(item, list.emplace_back());
}

/// A field of a row type that a table file can name in its first line.
template <class Row>
struct TableColumn {
    template <class Field, class Class>
    TableColumn(std::string_view name, Field Class::*field)
        : name(name), read([field](Row& row, std::string_view cell) { ReadCell(cell, row.*field); }) {}

    std::string_view name;
    std::function<void(Row&, std::string_view)> read;
};
