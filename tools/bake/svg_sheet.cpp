/*
 * Parses an SVG sheet, checks it, and cuts single sprites out as documents of their own. The
 * constructor walks the whole tree once with Survey, which records every id in elements_ and every
 * sprite, with its origin in sheet coordinates, in groups_. CutOut relies on both: it copies the
 * sprite inside its surrounding groups, and follows references through elements_ to bring along
 * what the sprite uses from elsewhere. Errors carry a line number counted in the kept text.
 */
#include "svg_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>
#include <set>
#include <sstream>

namespace bake {
namespace {

// Element names only; an attribute called style is not affected.
const std::set<std::string_view> kForbidden = {"text", "image", "filter", "style"};

/// The id that an attribute points at with `url(#id)` or `href="#id"`, or nothing.
std::string_view ReferenceIn(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) return value.substr(1);
    constexpr std::string_view kOpening = "url(#";
    const size_t opening = value.find(kOpening);
    if (opening == value.npos) return {};
    const std::string_view rest = value.substr(opening + kOpening.size());
    // Without a closing bracket find gives npos, and substr then takes the rest.
    return rest.substr(0, rest.find(')'));
}

// A node counts as within itself. The climb ends at an empty node when the ancestor is not met.
bool IsWithin(pugi::xml_node node, pugi::xml_node ancestor) {
    while (node && node != ancestor) node = node.parent();
    return node;
}

/// Applies one step of a transform list, such as `rotate(30 5 5)`. False when it is not understood.
bool ApplyStep(cairo_matrix_t& matrix, const std::string& name, std::vector<double> numbers) {
    const size_t given = numbers.size();
    // Numbers left out become 0, so `rotate(30)` turns about the origin and `translate(5)` moves
    // along x only. Scale needs the count from before, because its missing second number repeats
    // the first.
    numbers.resize(6);
    const double* n = numbers.data();
    if (name == "translate") {
        cairo_matrix_translate(&matrix, n[0], n[1]);
    } else if (name == "scale") {
        cairo_matrix_scale(&matrix, n[0], given > 1 ? n[1] : n[0]);
    } else if (name == "rotate") {
        cairo_matrix_translate(&matrix, n[1], n[2]);
        cairo_matrix_rotate(&matrix, n[0] * std::numbers::pi / 180);
        cairo_matrix_translate(&matrix, -n[1], -n[2]);
    } else if (name == "matrix") {
        // Cairo's fields come in the same order as the six numbers in SVG. The step goes first in
        // the product, as in cairo's own translate and scale, so the last step of a list acts on a
        // point first: `translate(10 0) scale(2)` takes x = 1 to 12.
        const cairo_matrix_t step{n[0], n[1], n[2], n[3], n[4], n[5]};
        cairo_matrix_multiply(&matrix, &step, &matrix);
    } else {
        return false;
    }
    return given > 0;
}

/// Copies the plain groups around `node`, without their children, so that it inherits their styles and transforms.
pugi::xml_node CopySurroundings(pugi::xml_node node, pugi::xml_node into) {
    const pugi::xml_node parent = node.parent();
    if (parent.type() != pugi::node_element) return into;
    // The recursion climbs first, so the outermost copy is made first and the nesting is kept. The
    // root <svg> becomes a <g> too, which passes on its styles without opening a second viewport.
    pugi::xml_node copy = CopySurroundings(parent, into).append_child("g");
    for (const pugi::xml_attribute attribute : parent.attributes()) copy.append_copy(attribute);
    return copy;
}

}  // namespace

SvgSheet::SvgSheet(fs::path file, std::string text) : file_(std::move(file)), text_(std::move(text)) {
    const pugi::xml_parse_result parsed = document_.load_buffer(text_.data(), text_.size());
    if (!parsed) throw ErrorAt(parsed.offset, parsed.description());
    const pugi::xml_node root = document_.child("svg");
    // Without an <svg> root the node is empty, Survey finds nothing, and the next line reports it.
    Survey(root, {1, 0, 0, 1, 0, 0}, false);
    if (groups_.empty()) throw ErrorAt(0, "no sprite in this sheet: a sprite is a <g> with an id");
}

void SvgSheet::Survey(pugi::xml_node parent, const cairo_matrix_t& toSheet, bool insideSprite) {
    for (const pugi::xml_node node : parent.children()) {
        const std::string_view kind = node.name();
        const std::string id = node.attribute("id").value();
        if (kForbidden.contains(kind)) throw ErrorAt(node, fmt::format("a sheet may not hold <{}>", kind));
        if (!id.empty() && !elements_.emplace(id, node).second) {
            throw ErrorAt(node, fmt::format("the id '{}' is used twice", id));
        }

        // Groups in <defs> are not drawn where they stand, so they are no sprites, but their ids
        // can still be referred to.
        const bool isGroup = kind == "g" && !node.select_node("ancestor::defs");
        const bool isSprite = isGroup && !id.empty();
        if (isSprite && insideSprite) throw ErrorAt(node, fmt::format("the sprite '{}' lies inside another", id));

        cairo_matrix_t inner = toSheet;
        // Only a sprite's origin is needed, so transforms inside one are not followed.
        if (isGroup && !insideSprite) {
            const cairo_matrix_t own = TransformOf(node);
            // Applies the group's own transform first, then its parents': `translate(100 0)`
            // inside `scale(2)` puts the origin at x = 200.
            cairo_matrix_multiply(&inner, &own, &toSheet);
        }
        if (isSprite) groups_.push_back({id, node, inner.x0, inner.y0});
        Survey(node, inner, insideSprite || isSprite);
    }
}

cairo_matrix_t SvgSheet::TransformOf(pugi::xml_node node) const {
    std::string list = node.attribute("transform").value();
    std::ranges::replace_if(
        list, [](char letter) { return letter == ',' || letter == '('; }, ' ');

    cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};
    std::istringstream steps(list);
    // Each step ends at its bracket: "rotate(30,5,5)" has become "rotate 30 5 5)". Skipping blanks
    // first keeps trailing ones from counting as a nameless step.
    for (std::string step; std::getline(steps >> std::ws, step, ')');) {
        std::istringstream words(step);
        std::string name;
        words >> name;
        std::vector<double> numbers;
        for (double number; words >> number;) numbers.push_back(number);
        // Reading numbers stops at the end or at something that is no number; only the first sets
        // eof.
        if (!words.eof() || !ApplyStep(matrix, name, numbers)) {
            throw ErrorAt(node, fmt::format("cannot read the transform '{}'", node.attribute("transform").value()));
        }
    }
    return matrix;
}

void SvgSheet::CollectBorrowed(pugi::xml_node node, pugi::xml_node sprite,
                               std::vector<pugi::xml_node>& borrowed) const {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string id(ReferenceIn(attribute));
        if (id.empty()) continue;
        const auto found = elements_.find(id);
        if (found == elements_.end()) throw ErrorAt(node, fmt::format("nothing has the id '{}'", id));
        // What lies in the sprite is copied with it, and a second copy would repeat its id.
        if (IsWithin(found->second, sprite) || std::ranges::count(borrowed, found->second)) continue;
        // Recorded before its own references are followed, so that elements which refer to each
        // other do not recurse forever.
        borrowed.push_back(found->second);
        CollectBorrowed(found->second, sprite, borrowed);
    }
    for (const pugi::xml_node child : node.children()) CollectBorrowed(child, sprite, borrowed);
}

std::string SvgSheet::CutOut(const Group& group, const cairo_rectangle_int_t& view) const {
    pugi::xml_document cut;
    pugi::xml_node root = cut.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    // The copied surroundings leave the sprite where it lay in the sheet, so the view moves there:
    // an origin of (200, 40) and a view from (-16, -16) start at (184, 24).
    root.append_attribute("viewBox") =
        fmt::format("{} {} {} {}", group.x + view.x, group.y + view.y, view.width, view.height).c_str();
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";

    std::vector<pugi::xml_node> borrowed;
    CollectBorrowed(group.node, group.node, borrowed);
    pugi::xml_node definitions = root.append_child("defs");
    for (const pugi::xml_node node : borrowed) definitions.append_copy(node);
    CopySurroundings(group.node, root).append_copy(group.node);

    std::ostringstream text;
    cut.save(text, "", pugi::format_raw);
    return text.str();
}

SourceError SvgSheet::ErrorAt(pugi::xml_node node, std::string_view message) const {
    return ErrorAt(node.offset_debug(), message);
}

SourceError SvgSheet::ErrorAt(ptrdiff_t offset, std::string_view message) const {
    // Pugixml gives -1 for an unknown offset; clamping turns that into the first line.
    const auto end = text_.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text_));
    return {file_, 1 + static_cast<int>(std::count(text_.begin(), end, '\n')), message};
}

}  // namespace bake
