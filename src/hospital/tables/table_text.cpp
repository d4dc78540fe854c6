/*
 * Turns the raw bytes of a table into UTF-8 lines, cells and typed values. `ConfigTable` decodes
 * the whole file first, then splits each line and reads its cells. Faults are thrown as
 * `std::runtime_error`, to which `ConfigTable::Read` adds file and line when they come from a
 * cell.
 */
#include "hospital/tables/table_text.h"

#include <iconv.h>
#include <strings.h>

#include <charconv>

namespace {

/// Cuts the byte-order mark off `bytes`, if there is one.
const char* TakeEncoding(std::string_view& bytes) {
    static constexpr std::pair<std::string_view, const char*> kMarks[] = {
        {"\xef\xbb\xbf", "UTF-8"}, {"\xff\xfe", "UTF-16LE"}, {"\xfe\xff", "UTF-16BE"}};
    for (const auto& [mark, encoding] : kMarks) {
        if (!bytes.starts_with(mark)) continue;
        bytes.remove_prefix(mark.size());
        return encoding;
    }
    // Text without a mark is taken to be GB2312.
    return "GB2312";
}

std::string ToUtf8(std::string_view bytes) {
    const char* encoding = TakeEncoding(bytes);
    const iconv_t converter = iconv_open("UTF-8", encoding);
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(fmt::format("cannot decode {}", encoding));

    // Twice the size is always room enough: a two-byte GB2312 character becomes at most three
    // bytes, and UTF-16 grows from two to three at worst.
    std::string source(bytes), text(2 * bytes.size(), '\0');
    char *from = source.data(), *to = text.data();
    size_t unread = source.size(), room = text.size();
    iconv(converter, &from, &unread, &to, &room);
    iconv_close(converter);
    // iconv stops at the first bytes it can't convert, so anything left unread means a wrong or
    // cut-off text.
    if (unread > 0) throw std::runtime_error(fmt::format("the text is not {}", encoding));
    text.resize(text.size() - room);
    return text;
}

template <class Number>
void ReadNumber(std::string_view cell, Number& value) {
    cell = Trim(cell);
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The whole trimmed cell must be the number: "12a", an empty cell and, for an int, "1.5" all
    // throw.
    if (error != std::errc() || end != cell.data() + cell.size()) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", cell));
    }
}

}  // namespace

std::vector<std::string> DecodeTableLines(std::string_view bytes) {
    const std::string text = ToUtf8(bytes);
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
        lines.push_back(text.substr(start, end - start));
        // A "\r\n" pair is one break. Empty lines are kept, so that indices match the file's line
        // numbers: "a\r\n\r\nb" gives "a", "" and "b".
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

// One cell more than there are separators, so empty text gives one empty cell. The cells are views
// into the caller's text and must not outlive it.
std::vector<std::string_view> SplitCells(std::string_view text, char separator) {
    std::vector<std::string_view> cells(std::ranges::count(text, separator) + 1);
    for (std::string_view& cell : cells) cell = TakeUntil(text, separator);
    return cells;
}

void ReadCell(std::string_view cell, int& value) {
    ReadNumber(cell, value);
}
void ReadCell(std::string_view cell, float& value) {
    ReadNumber(cell, value);
}
// Text is taken as it stands, with its spaces.
void ReadCell(std::string_view cell, std::string& value) {
    value = cell;
}

// Case and outer spaces don't matter, but an empty cell or "1" throws.
void ReadCell(std::string_view cell, bool& value) {
    const std::string word(Trim(cell));
    value = strcasecmp(word.c_str(), "True") == 0;
    if (!value && strcasecmp(word.c_str(), "False") != 0) {
        throw std::runtime_error(fmt::format("\"{}\" is neither True nor False", word));
    }
}
