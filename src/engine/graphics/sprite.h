#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/field_codecs.h"

class Texture;

/// A picture with a pivot: one group of a sheet, or a texture. A small value; the default one is empty.
class Sprite {
public:
    static constexpr float kPixelsPerUnit = 100;

    Sprite() = default;
    /// Shows a whole texture, and keeps it alive. `pivot` is in shares of its size.
    explicit Sprite(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f});

    /// By name, "ward/lamp#glow". Empty when there is none.
    static Sprite Find(std::string_view name);
    static Sprite Find(std::string_view sheet, std::string_view id);
    /// The sprites and markers of a sheet ("ward/lamp"), back to front. None when there is no such sheet.
    static const std::vector<Sprite>& AllOf(std::string_view sheet);
    /// A plain white square, one unit wide, for tinting and stretching. Its name is "white".
    static const Sprite& White();

    explicit operator bool() const { return body_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// "ward/lamp#glow", "ward/lamp" and "glow". Empty for a sprite made from a texture.
    const std::string& Name() const { return Get().name; }
    std::string_view Sheet() const;
    std::string_view Id() const;
    /// Another sprite of the same sheet.
    Sprite Sibling(std::string_view id) const { return Find(Sheet(), id); }

    /// What it covers, in units from its pivot.
    const Rect& Bounds() const { return Get().bounds; }
    Vec2 Size() const { return Bounds().Size(); }
    /// The same when drawn at another size; a side of 0 stays as it is.
    Rect BoundsAtSize(Vec2 size) const;
    /// Where its pivot lies in its sheet, in units, y up.
    Vec2 Place() const { return Get().place; }
    /// Null for a marker and for the empty sprite.
    const Texture* GetTexture() const { return Get().texture.get(); }
    /// A sprite with the same bounds that shows other pixels, such as an edited copy of its own.
    Sprite WithTexture(std::shared_ptr<Texture> texture) const;
    /// The same pixels with the pivot at their middle.
    Sprite Centred() const;

private:
    struct Body {
        std::string name;
        Rect bounds;
        Vec2 place;
        std::shared_ptr<Texture> texture;
    };

    explicit Sprite(Body body) : body_(std::make_shared<const Body>(std::move(body))) {}
    static std::vector<Sprite> LoadSheet(std::string_view sheet);
    const Body& Get() const { return body_ ? *body_ : kNothing; }

    static const Body kNothing;
    std::shared_ptr<const Body> body_;
};

/// "sheet#id", "white" or "none".
DECLARE_FIELD_CODEC(Sprite);
