#pragma once

#include <filesystem>

#include "engine/graphics/image.h"
#include "platform/temporary_folder.h"
#include "support/engine_test.h"

/// An engine whose sheets the test bakes itself, and whose drawing it reads back.
class DrawingTest : public EngineTest {
protected:
    /// Writes the sheet `name` around the given groups.
    void WriteSheet(const std::string& name, const std::string& groups);
    /// Runs the bake tool, and has the engine use what it made. Returns the faults that it printed.
    std::string Bake();
    std::filesystem::path Folder() const { return folder_.Path(); }

    /// Draws the eight units around the origin over black, at 100 pixels to the unit.
    void Draw();
    /// The colour drawn at a world point, as "#rrggbb".
    std::string At(float x, float y) const;
    static std::string Hex(Pixel pixel);

    Image drawn_;

private:
    platform::TemporaryFolder folder_;
};
