#pragma once

#include <map>
#include <tuple>

#include "engine/graphics/sprite.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

/// The game's typeface: round Latin letters, and Chinese for all that they lack. Lengths are in ems.
class Font {
public:
    /// Throws when the fonts have not been baked.
    static Font& Get();
    ~Font();

    float Advance(char32_t letter);
    float Kerning(char32_t left, char32_t right) const;
    /// The letter in white, `pixels` to the em and `outline` pixels fatter all round, with its pivot on the baseline.
    const Sprite& Glyph(char32_t letter, int pixels, int outline);

private:
    Font();
    FT_FaceRec_* Open(const char* file);
    FT_FaceRec_* FaceFor(char32_t letter);
    Sprite Rasterise(char32_t letter, int pixels, int outline);

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* latin_ = nullptr;
    FT_FaceRec_* chinese_ = nullptr;
    std::map<std::tuple<char32_t, int, int>, Sprite> glyphs_;
};
