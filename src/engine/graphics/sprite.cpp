/*
 * Makes sprites from baked sheets or from textures and finds them by name. A sheet is read whole
 * when first asked for and then kept for the run, so lookups by name search a list in memory.
 * Sprites are small handles to a shared, unchanging body: copies are cheap and equal to each
 * other, and a changed sprite gets a new body. The field codec goes through the same lookup.
 */
#include "engine/graphics/sprite.h"

#include <fmt/core.h>

#include <cstring>
#include <map>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/content/resources.h"
#include "engine/graphics/sheet_file.h"
#include "engine/graphics/texture.h"

namespace {

struct Sheets : std::map<std::string, std::vector<Sprite>, std::less<>> {};

/// Takes pieces off the front of a file.
class Reader {
public:
    // The pieces taken are views into `bytes`, which must outlive them.
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    std::string_view Take(size_t count) {
        if (count > rest_.size()) throw std::runtime_error("it is cut short");
        return std::exchange(rest_, rest_.substr(count)).substr(0, count);
    }

    // Copied out byte by byte, as a record may start at an address that does not suit its type.
    // The record has to be plain data, laid out as in the file.
    template <class Record>
    Record Take() {
        Record record;
        std::memcpy(&record, Take(sizeof record).data(), sizeof record);
        return record;
    }

private:
    std::string_view rest_;
};

}  // namespace

const Sprite::Body Sprite::kNothing;

// A missing or empty texture leaves the sprite empty. A texture of 200 by 100 pixels is 2 by 1
// units, and a pivot of 0.5, 0.5 puts its bounds from -1, -0.5 to 1, 0.5.
Sprite::Sprite(std::shared_ptr<Texture> texture, Vec2 pivot) {
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return;
    const Vec2 size = Vec2(texture->Width(), texture->Height()) / kPixelsPerUnit;
    *this = Sprite(Body{.bounds = {-size * pivot, size - size * pivot}, .texture = std::move(texture)});
}

// The bounds are given outright, because 8 pixels at the usual scale would be only 0.08 units
// wide.
const Sprite& Sprite::White() {
    constexpr int kSide = 8;
    static const Sprite white(Body{
        .name = "white",
        .bounds = Rect::Around({}, {1, 1}),
        .texture = std::make_shared<Texture>(Image(kSide, kSide, {255, 255, 255, 255}), Rect{{}, {kSide, kSide}})});
    return white;
}

// White belongs to no sheet, so it is tried first. For the rest, `TakeUntil` splits the name:
// "ward/lamp#glow" gives the sheet "ward/lamp" and leaves "glow" as the id.
Sprite Sprite::Find(std::string_view name) {
    if (name == White().Name()) return White();
    const std::string_view sheet = TakeUntil(name, '#');
    return Find(sheet, name);
}

// If an id occurs twice, the first in the sheet's order wins.
Sprite Sprite::Find(std::string_view sheet, std::string_view id) {
    for (const Sprite& sprite : AllOf(sheet)) {
        if (sprite.Id() == id) return sprite;
    }
    return {};
}

// A sheet that is missing or cannot be read is kept too, as an empty list, so it is not read or
// reported again in this run. References stay valid as more sheets come in, because a map does not
// move its entries.
const std::vector<Sprite>& Sprite::AllOf(std::string_view sheet) {
    Sheets& sheets = PerRun<Sheets>();
    const auto found = sheets.find(sheet);
    return found != sheets.end() ? found->second : sheets.emplace(sheet, LoadSheet(sheet)).first->second;
}

// A missing file gives no sprites without a message. A file of the wrong kind or cut short is
// logged, and even the sprites already read from it are dropped.
std::vector<Sprite> Sprite::LoadSheet(std::string_view sheet) try {
    const std::optional<std::string> bytes = Resources::ReadBaked(fmt::format("sheets/{}.sheet", sheet));
    if (!bytes) return {};
    Reader reader(*bytes);
    const auto header = reader.Take<sheet_file::Header>();
    if (header.magic != sheet_file::kMagic) throw std::runtime_error("it is of another version");

    std::vector<Sprite> sprites;
    while (sprites.size() < header.sprites) {
        const auto entry = reader.Take<sheet_file::Entry>();
        // Turns y upwards and finds the bottom left corner. With left -20, top -30, width 40 and
        // height 50 the corner is -20, -20, so the bounds run from -0.2, -0.2 to 0.2, 0.3 units.
        const Vec2 corner(entry.left, -entry.top - entry.height);
        // The id has to be taken here, before the pixels, because that is their order in the file.
        Body body{fmt::format("{}#{}", sheet, reader.Take(entry.idBytes)),
                  {corner / kPixelsPerUnit, (corner + Vec2(entry.width, entry.height)) / kPixelsPerUnit},
                  Vec2(entry.placeX, -entry.placeY) / kPixelsPerUnit};
        // A marker ends up without a texture but keeps its id and place.
        if (entry.pixelBytes > 0) {
            // Already counted from the bottom, as the pixels are stored, so y is not turned here.
            const Vec2 opaque(float(entry.opaqueLeft), float(entry.opaqueBottom));
            InkOutline outline;
            for (size_t corner = 0; corner < outline.cuts.size(); ++corner) {
                outline.cuts[corner] = {entry.cuts[2 * corner], entry.cuts[2 * corner + 1]};
            }
            body.texture = std::make_shared<Texture>(
                entry.width, entry.height, std::string(reader.Take(entry.pixelBytes)),
                Rect{opaque, opaque + Vec2(float(entry.opaqueWidth), float(entry.opaqueHeight))}, outline);
        }
        sprites.push_back(Sprite(std::move(body)));
    }
    return sprites;
} catch (const std::runtime_error& error) {
    LogError("the sheet '{}' must be baked again: {}", sheet, error.what());
    return {};
}

std::string_view Sprite::Sheet() const {
    const size_t mark = Name().find('#');
    return std::string_view(Name()).substr(0, mark == std::string::npos ? 0 : mark);
}

// Without a '#', `find` gives `npos`, and adding 1 wraps it to 0: the whole name is the id, as for
// "white".
std::string_view Sprite::Id() const {
    return std::string_view(Name()).substr(Name().find('#') + 1);
}

// Stretches about the pivot. A sprite of 2 by 1 units asked for at 4 by 0 is doubled in width and
// keeps its height.
Rect Sprite::BoundsAtSize(Vec2 size) const {
    if (size == Vec2() || !GetTexture()) return Bounds();
    const Vec2 stretch(size.x != 0 ? size.x / Size().x : 1, size.y != 0 ? size.y / Size().y : 1);
    return {Bounds().min * stretch, Bounds().max * stretch};
}

// Only the bounds are carried over; the name and place start out empty.
Sprite Sprite::WithTexture(std::shared_ptr<Texture> texture) const {
    return Sprite(Body{.bounds = Bounds(), .texture = std::move(texture)});
}

// Works on a copy of the body, since other sprites may share the original. Name, place and texture
// stay the same.
Sprite Sprite::Centred() const {
    if (!body_) return {};
    Body body = *body_;
    body.bounds = Rect::Around({}, Size());
    return Sprite(std::move(body));
}

void FieldCodec<Sprite>::Read(const Data& data, Sprite& value) {
    value = {};
    if (!data || data.Is("none")) return;
    value = Sprite::Find(data.Text());
    if (value) return;
    std::string_view id = data.Text();
    const std::string_view sheet = TakeUntil(id, '#');
    // An empty list means that the sheet is missing, unreadable or has nothing in it; otherwise
    // only the id is wrong.
    if (Sprite::AllOf(sheet).empty()) data.Fail(fmt::format("there is no sheet '{}'", sheet));
    data.Fail(fmt::format("the sheet '{}' has no sprite '{}'", sheet, id));
}

Data FieldCodec<Sprite>::Write(const Sprite& value) {
    return value ? Data::OfText(value.Name()) : Data();
}
