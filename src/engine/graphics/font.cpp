/*
 * Turns letters into sprites with FreeType and measures their spacing. Glyph answers from its
 * cache, and on a miss Rasterise loads the outline, thickens it where needed, renders it and
 * copies the coverage into a padded image. Advance and Kerning work in unscaled font units divided
 * by the em, so they do not depend on the pixel size last set on a face.
 */
#include "engine/graphics/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <stdexcept>

#include "engine/content/resources.h"
#include "engine/graphics/texture.h"

namespace {

/// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;
/// The Chinese face is thin beside the bold Latin one, so it is fattened by this share of an em.
constexpr float kChineseWeight = 0.035f;

void Fatten(FT_Library library, FT_Glyph& glyph, int pixels) {
    FT_Stroker stroker;
    FT_Stroker_New(library, &stroker);
    FT_Stroker_Set(stroker, pixels * kSubpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // The true makes FreeType destroy the old glyph and put the stroked one in its place, hence
    // the reference.
    FT_Glyph_Stroke(&glyph, stroker, true);
    FT_Stroker_Done(stroker);
}

/// With a clear pixel all round, so that no side of a letter counts as a cut edge.
Sprite SpriteOf(const FT_BitmapGlyphRec& glyph) {
    const int width = glyph.bitmap.width, height = glyph.bitmap.rows;
    if (width == 0 || height == 0) return {};
    Image image(width + 2, height + 2);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            // Bitmap rows run down and the image's run up: of ten rows, the first lands in row 10
            // and the last in row 1.
            image.At(x + 1, height - row) = {255, 255, 255, glyph.bitmap.buffer[row * glyph.bitmap.pitch + x]};
        }
    }
    // With ten rows and a top of 8, the baseline lies 3 pixels up in an image of 12, a pivot of
    // 0.25.
    const Vec2 pivot{(1.f - glyph.left) / image.width, (1.f + height - glyph.top) / image.height};
    return Sprite(std::make_shared<Texture>(std::move(image)), pivot);
}

}  // namespace

Font& Font::Get() {
    static Font font;
    return font;
}

Font::Font() {
    FT_Init_FreeType(&library_);
    latin_ = Open("latin.ttf");
    chinese_ = Open("chinese.ttc");
}

Font::~Font() {
    // This also frees the faces opened from the library.
    FT_Done_FreeType(library_);
}

FT_Face Font::Open(const char* file) {
    const std::string path = Resources::BakedFolder() + "/fonts/" + file;
    FT_Face face;
    if (FT_New_Face(library_, path.c_str(), 0, &face) != 0) throw std::runtime_error("cannot read the font " + path);
    return face;
}

FT_Face Font::FaceFor(char32_t letter) {
    // Index 0 means that the face lacks the letter.
    return FT_Get_Char_Index(latin_, letter) != 0 ? latin_ : chinese_;
}

float Font::Advance(char32_t letter) {
    const FT_Face face = FaceFor(letter);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, letter), FT_LOAD_NO_SCALE, &advance);
    return float(advance) / face->units_per_EM;
}

float Font::Kerning(char32_t left, char32_t right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(latin_, FT_Get_Char_Index(latin_, left), FT_Get_Char_Index(latin_, right), FT_KERNING_UNSCALED,
                   &kerning);
    return float(kerning.x) / latin_->units_per_EM;
}

const Sprite& Font::Glyph(char32_t letter, int pixels, int outline) {
    // A map's entries stay put when others are added, so sprites handed out earlier remain valid.
    // Failed letters are cached too, as empty sprites.
    const auto [entry, isNew] = glyphs_.try_emplace({letter, pixels, outline});
    if (isNew) entry->second = Rasterise(letter, pixels, outline);
    return entry->second;
}

Sprite Font::Rasterise(char32_t letter, int pixels, int outline) {
    const FT_Face face = FaceFor(letter);
    FT_Set_Pixel_Sizes(face, 0, pixels);
    if (FT_Load_Char(face, letter, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    // At 40 pixels this is 89 units, about 1.4 pixels. It must come before FT_Get_Glyph, which
    // copies the outline.
    if (face == chinese_) FT_Outline_Embolden(&face->glyph->outline, FT_Pos(pixels * kSubpixels * kChineseWeight));

    FT_Glyph glyph;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (outline > 0) Fatten(library_, glyph, outline);
    // On success the bitmap replaces the outline glyph, and on failure the outline stays, so the
    // one release below fits both.
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    const Sprite sprite = drawn ? SpriteOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Sprite();
    FT_Done_Glyph(glyph);
    return sprite;
}
