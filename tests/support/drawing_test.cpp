/*
 * Lets a test write SVG sheets, bake them with the real tool and read colours back. WriteSheet
 * comes before Bake, and Draw before At, which reads the last drawn image.
 */
#include "support/drawing_test.h"

#include <fstream>

#include "engine/content/resources.h"
#include "engine/graphics/graphics.h"
#include "platform/device.h"

namespace {

constexpr Rect kView = Rect::Around({}, {8, 8});

}  // namespace

void DrawingTest::WriteSheet(const std::string& name, const std::string& groups) {
    std::filesystem::create_directories(Folder() / "content");
    std::ofstream(Folder() / "content" / (name + ".svg")) << "<svg xmlns='http://www.w3.org/2000/svg'>\n"
                                                          << groups << "\n</svg>";
}

std::string DrawingTest::Bake() {
    // Runs inside the temporary folder, so all output lands there, and keeps an outside
    // MARIGOLD_BAKE_CACHE from reaching the tool.
    const std::string command = fmt::format(
        "cd '{}' && env -u MARIGOLD_BAKE_CACHE ASAN_OPTIONS=detect_leaks=0 '{}/bake' content baked cache >log 2>faults",
        Folder().string(), platform::ProgramFolder());
    const bool failed = std::system(command.c_str()) != 0;
    Resources::SetFolders(Resources::ContentFolder(), Folder() / "baked");
    // The path climbs out of the baked folder, so SetFolders must come first.
    const std::string faults = *Resources::ReadBaked("../faults");
    EXPECT_EQ(failed, !faults.empty());
    return faults;
}

void DrawingTest::Draw() {
    drawn_ = Graphics::Current().Render(kView, Sprite::kPixelsPerUnit, Color::Black());
}

std::string DrawingTest::At(float x, float y) const {
    // The view starts at -4, so the origin falls on pixel 400, 400.
    const Vec2 pixel = (Vec2(x, y) - kView.min) * Sprite::kPixelsPerUnit;
    return Hex(drawn_.At(int(pixel.x), int(pixel.y)));
}

std::string DrawingTest::Hex(Pixel pixel) {
    return fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}
