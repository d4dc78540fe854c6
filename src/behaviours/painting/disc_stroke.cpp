/*
 * Cuts each disc into one horizontal span per row and merges it with the span that row has
 * gathered so far. A row is filled when a span arrives that does not touch the gathered one, and
 * Finish fills the remainder. Without that last call the latest spans would not reach the image.
 */
#include "behaviours/painting/disc_stroke.h"

#include <algorithm>

void DiscStroke::AddDisc(Vec2 centre, float radius) {
    const int column = int(centre.x), row = int(centre.y), reach = int(std::ceil(radius));
    const int halfWidth = image_.width / 2, halfHeight = image_.height / 2;
    for (int y = std::max(row - reach, -halfHeight); y < std::min(row + reach, image_.height - halfHeight); ++y) {
        const float squaredChord = radius * radius - (y - centre.y) * (y - centre.y);
        if (squaredChord < 0) continue;
        const float chord = std::sqrt(squaredChord);
        const int begin = std::max({int(std::ceil(centre.x - chord)), column - reach, -halfWidth});
        const int end = std::min({int(std::floor(centre.x + chord)) + 1, column + reach, image_.width - halfWidth});
        // Adding half the size turns distances from the middle into indexes: in a row 100 wide,
        // -50 becomes 0.
        if (begin < end) AddSpan(y + halfHeight, {begin + halfWidth, end + halfWidth});
    }
}

void DiscStroke::AddSpan(int row, Span span) {
    Span& gathered = rows_[row];
    // Spans that just touch are joined too: 2 to 5 and 5 to 8 become 2 to 8.
    if (span.begin > gathered.end || span.end < gathered.begin) {
        Write(row);
        gathered = span;
    } else {
        gathered = {std::min(gathered.begin, span.begin), std::max(gathered.end, span.end)};
    }
}

void DiscStroke::Write(int row) {
    Pixel* pixels = &image_.At(0, row);
    std::fill(pixels + rows_[row].begin, pixels + rows_[row].end, color_);
}

void DiscStroke::Finish() {
    for (int row = 0; row < image_.height; ++row) Write(row);
}
