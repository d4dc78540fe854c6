/*
 * Sets text in a box and draws it glyph by glyph. `Fitted` lays the words out at ever smaller
 * sizes until they fit or the size limit is reached. `Current` keeps that result until something
 * it was made from changes, and both the bounds and the drawing read it. Layouts are in ems, so
 * they are multiplied by the fitted size to give the object's units.
 */
#include "engine/graphics/text.h"

#include <cmath>

#include "engine/content/field_codecs.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/font.h"
#include "engine/scene/object.h"

REGISTER(Text);

namespace {

/// How far the baseline lies below the middle of a line, in ems.
constexpr float kBaselineDrop = 0.35f;
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.3f;

/// Letters are made in few sizes, so that a text that swells does not fill the atlas.
int LetterPixelsFor(float pixelsPerEm) {
    // Rounds up to the next size: 40 becomes 48. Above 192 the largest is used and scaled up.
    constexpr int kSizes[] = {16, 24, 32, 48, 64, 96, 128, 192};
    for (const int size : kSizes) {
        if (size >= pixelsPerEm) return size;
    }
    return *std::rbegin(kSizes);
}

}  // namespace

void Text::Describe(Fields& fields) {
    Renderer::Describe(fields);
    FIELDS(text, fontSize, box, align, verticalAlign, letterSpacing, lineHeight, outline, outlineColor);
}

Vec2 Text::PreferredSize(float width) const {
    // A width of 0 stays 0 in ems, which means breaking at newlines alone.
    const TextLayout layout(text, width / fontSize, letterSpacing);
    return Vec2(layout.width, layout.lines.size() * lineHeight) * fontSize;
}

Text::Typeset Text::Fitted(std::string_view words) const {
    const Vec2 room = Box().Size();
    Typeset set{std::string(words), room, fontSize, letterSpacing, lineHeight, {}, fontSize, false};
    for (;; set.fittedSize *= kShrinkStep) {
        // The box is wider in ems at a smaller size, so the words are wrapped anew at each step.
        // With a line height of 1.25, three lines are 3.5 ems tall: at size 0.5 that is 1.75, too
        // tall for a box of 1.6, but after two steps, at 0.451, it is 1.58 and fits.
        set.layout = TextLayout(words, room.x / set.fittedSize, letterSpacing);
        // The air above the first line and below the last may stick out.
        const float height = ((std::ssize(set.layout.lines) - 1) * lineHeight + 1) * set.fittedSize;
        set.fits = (room.y <= 0 || height <= room.y) && !set.layout.brokeAWord;
        // Gives up after at most 24 steps, at about 0.29 of the full size, and then returns that
        // last layout with `fits` false.
        if (set.fits || set.fittedSize <= fontSize * kSmallestShare) return set;
    }
}

const Text::Typeset& Text::Current() const {
    const Vec2 room = Box().Size();
    // The fields may be set directly, so the inputs are compared at each call; a new field that
    // affects the layout must be added here and in `Typeset`.
    if (std::tie(typeset_.text, typeset_.box, typeset_.fontSize, typeset_.letterSpacing, typeset_.lineHeight) !=
        std::tie(text, room, fontSize, letterSpacing, lineHeight)) {
        typeset_ = Fitted(text);
    }
    return typeset_;
}

bool Text::Holds(std::string_view words) const {
    return Fitted(words).fits;
}

Rect Text::LocalBounds() const {
    const Typeset& set = Current();
    const Vec2 size = Vec2(set.layout.width, set.layout.lines.size() * lineHeight) * set.fittedSize;
    // The same share is taken of the box and of the text: 0 puts left or bottom edges together,
    // 0.5 the middles, 1 the right or top edges.
    const Vec2 anchor(Across(), 1 - int(verticalAlign) / 2.f);
    const Vec2 corner = Box().At(anchor) - size * anchor;
    return {corner, corner + size};
}

void Text::Draw(DrawList& list) {
    list.KeepOnlyAlpha();
    // The outline goes in first, so that the letters come on top of it.
    if (outline > 0) DrawLetters(list, outline, outlineColor);
    DrawLetters(list, 0, color.WithAlpha(1));
}

void Text::DrawLetters(DrawList& list, float fatness, const Color& tint) const {
    const Rect bounds = LocalBounds();
    const float em = Current().fittedSize;
    const Affine& toWorld = object->WorldMatrix();
    // The size is picked by how tall an em is on the screen, with the object's scale counted in.
    const int pixels = LetterPixelsFor(em * toWorld.ApplyToDirection({0, 1}).Length() * list.PixelsPerUnit());
    const float scale = em * Sprite::kPixelsPerUnit / pixels;

    // From the top of the first line down to its middle, then on to the baseline: 0.975 em for a
    // line height of 1.25.
    float baseline = bounds.max.y - (lineHeight / 2 + kBaselineDrop) * em;
    for (const TextLayout::Line& line : Current().layout.lines) {
        const float left = bounds.min.x + (bounds.Width() - line.width * em) * Across();
        for (const auto [code, x] : line.letters) {
            // Rounded up, so a thin outline still gets a pixel: 0.02 em at 48 pixels is 0.96,
            // which becomes 1.
            list.Add(Font::Get().Glyph(code, pixels, int(std::ceil(fatness * pixels))),
                     toWorld * Affine{scale, 0, 0, scale, left + x * em, baseline}, tint);
        }
        baseline -= lineHeight * em;
    }
}
