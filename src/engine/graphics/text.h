#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/renderer.h"
#include "engine/graphics/text_layout.h"

NAMED_ENUM(TextAlign, Left, Center, Right);
NAMED_ENUM(VerticalAlign, Top, Middle, Bottom);

/// Writing, in English and Chinese. Lengths are in its object's own units unless they say ems.
class Text : public Renderer {
public:
    std::string text;
    /// The height of an em.
    float fontSize = 0.5f;
    /// The box round the object that the text is aligned in. It wraps at the width, and shrinks when it would be too
    /// tall or would have to break a word. A side of 0 sets no limit, and aligns to the object itself.
    Vec2 box;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// In ems.
    float letterSpacing = 0, lineHeight = 1.25f, outline = 0;
    Color outlineColor = Color::Hex(0x5a3d55);

    void Describe(Fields& fields) override;
    /// The size of the text at its full font size, wrapped at `width` unless that is 0.
    Vec2 PreferredSize(float width = 0) const;
    /// Whether its box holds these words whole, shrunk no further than they may be.
    bool Holds(std::string_view words) const;

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;

protected:
    /// Where the box lies. An interface label has it from its layout.
    virtual Rect Box() const { return Rect::Around({}, box); }

private:
    /// The layout, and what it was made from.
    struct Typeset {
        std::string text;
        Vec2 box;
        float fontSize = 0, letterSpacing = 0, lineHeight = 0;
        TextLayout layout;
        float fittedSize = 0;
        bool fits = false;
    };

    Typeset Fitted(std::string_view words) const;
    const Typeset& Current() const;
    float Across() const { return int(align) / 2.f; }
    void DrawLetters(DrawList& list, float fatness, const Color& tint) const;

    mutable Typeset typeset_;
};
