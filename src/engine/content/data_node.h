#pragma once

#include "engine/content/data.h"

struct Data::Node {
    Kind kind = Kind::Null;
    std::string text;
    /// A number or truth value made by code, which JSON shows without quotes.
    bool isBare = false;
    std::vector<Data> items;
    std::vector<Entry> entries;
    std::shared_ptr<const std::string> file;
    int line = 0;
};
