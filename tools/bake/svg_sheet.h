#pragma once

#include <cairo.h>

#include <map>
#include <pugixml.hpp>

#include "job.h"

namespace bake {

/// A parsed and checked SVG sheet, which can cut each of its sprites out as a document of its own.
class SvgSheet {
public:
    /// One `<g id>` of the sheet.
    struct Group {
        std::string id;
        pugi::xml_node node;
        double x = 0, y = 0;  ///< Where its origin lies in the sheet.
    };

    /// Throws a SourceError for the first fault.
    SvgSheet(fs::path file, std::string text);

    const std::vector<Group>& Groups() const { return groups_; }
    /// A document that shows the group alone, through `view` (in pixels from the group's origin).
    std::string CutOut(const Group& group, const cairo_rectangle_int_t& view) const;
    SourceError ErrorAt(pugi::xml_node node, std::string_view message) const;

private:
    SourceError ErrorAt(ptrdiff_t offset, std::string_view message) const;
    void Survey(pugi::xml_node parent, const cairo_matrix_t& toSheet, bool insideSprite);
    cairo_matrix_t TransformOf(pugi::xml_node node) const;
    void CollectBorrowed(pugi::xml_node node, pugi::xml_node sprite, std::vector<pugi::xml_node>& borrowed) const;

    fs::path file_;
    std::string text_;
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node> elements_;
    std::vector<Group> groups_;
};

}  // namespace bake
