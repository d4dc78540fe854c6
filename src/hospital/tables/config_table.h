#pragma once

#include "core/mono_singleton.h"
#include "core/util/ordered_map.h"
#include "engine/base/log.h"
#include "engine/content/data.h"
#include "engine/content/resources.h"
#include "hospital/tables/table_text.h"

/// The base of a table's row type, which adds its own fields and lists them all in a static `Columns()`.
struct TableDatabase {
    int ID = 0;
};

/// The rows of a comma-separated text, whose first line names the columns. The table class T loads it as it wakes.
template <class TDatabase, class T>
class ConfigTable : public MonoSingleton<T> {
public:
    using Columns = std::vector<TableColumn<TDatabase>>;

    OrderedMap<int, TDatabase> _cache;

    /// The row with this `ID`, or null.
    const TDatabase* operator[](int index) const { return _cache.contains(index) ? &_cache.at(index) : nullptr; }
    const OrderedMap<int, TDatabase>& GetAll() const { return _cache; }

    /// A fault is logged with its file and line, and ends the loading; the rows before it stay.
    void load(const std::string& tablePath) {
        LogDebug("---tablePath->{}", tablePath);
        ReportingFaults([&] {
            const std::optional<std::string> bytes = Resources::Read(tablePath);
            if (!bytes) throw ContentError(fmt::format("content/{}:1: there is no such table", tablePath));
            LogDebug("---tablePath->{}", *bytes);
            Read(*bytes, tablePath);
        });
    }

    /// Stores the rows of a file's bytes. Throws a `ContentError` at the first line that is wrong.
    void Read(std::string_view bytes, std::string_view file = "table") {
        const std::vector<std::string> lines = DecodeTableLines(bytes);
        Columns columns;
        for (size_t i = 0; i < lines.size(); ++i) {
            try {
                if (i == 0) {
                    columns = ReadHeader(lines[i]);
                } else {
                    const TDatabase row = readLine(columns, lines[i]);
                    _cache[row.ID] = row;
                }
            } catch (const std::exception& fault) {
                throw ContentError(fmt::format("content/{}:{}: {}", file, i + 1, fault.what()));
            }
        }
    }

private:
    static Columns ReadHeader(std::string_view line) {
        const Columns known = TDatabase::Columns();
        Columns columns;
        for (const std::string_view name : SplitCells(line, ',')) {
            const auto column = std::ranges::find(known, name, &TableColumn<TDatabase>::name);
            if (column == known.end()) throw std::runtime_error(fmt::format("no column can be called \"{}\"", name));
            columns.push_back(*column);
        }
        return columns;
    }

    static TDatabase readLine(const Columns& allFieldInfo, std::string_view lineStr) {
        const std::vector<std::string_view> cells = SplitCells(lineStr, ',');
        if (cells.size() < allFieldInfo.size())
            throw std::runtime_error(fmt::format("too few cells in \"{}\"", lineStr));
        TDatabase row;
        for (size_t i = 0; i < allFieldInfo.size(); ++i) allFieldInfo[i].read(row, cells[i]);
        return row;
    }
};
