/*
 * Renders one template or sheet, alone in a fresh engine, to a PNG. The path is turned into an
 * object, which gets a canvas if it is a piece of interface, lives through a few frames, and is
 * then pictured with the asked marks over it. Marks are ordinary objects in the same scene that
 * copy positions as they stand, so they have to be made after those frames and before the picture.
 * Logged errors only change the result; the drawing goes on.
 */
#include "playtest/preview.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/runtime.h"
#include "engine/ui/ui.h"
#include "playtest/log_tap.h"

namespace {

constexpr int kSettlingFrames = 3;
constexpr float kMargin = 0.4f;
constexpr float kMostPixelsPerUnit = 150;
constexpr Vec2 kLargestPicture{3600, 2000};
constexpr int kMarkOrder = 30000;
constexpr Color kPaper{0.94f, 0.91f, 0.96f, 1};
constexpr Color kColliderInk{0, 0.65f, 0.2f, 1};
constexpr Color kPivotInk{1, 0, 0.4f, 1};

// Each sprite becomes a child at its own place, so the pieces stand as they do in the sheet. A
// name that yields no sprites leaves the root childless, and that is how an unknown name is
// noticed.
Ref<Object> LayOutSheet(const std::string& sheet) {
    const Ref<Object> root = Object::Create(sheet);
    for (const Sprite& sprite : Sprite::AllOf(sheet)) {
        const Ref<Object> piece = Object::Create(std::string(sprite.Id()), root);
        piece->SetXY(sprite.Place());
        piece->Add<SpriteRenderer>()->sprite = sprite;
    }
    if (root->ChildCount() == 0) throw std::invalid_argument("there is no template or sheet '" + sheet + "'");
    return root;
}

/// A path may be given as the shell completes it. Without an ending, a template wins over a sheet of the same name.
Ref<Object> Build(std::string path) {
    if (path.starts_with("content/")) path.erase(0, path.find('/') + 1);
    // Has to be read before the ending is cut. An .svg ending forces the sheet even where a
    // template has the same name, while a .yaml path that names no template still falls through to
    // the sheets.
    const bool isSheet = path.ends_with(".svg");
    if (isSheet || path.ends_with(".yaml")) path.erase(path.rfind('.'));
    return !isSheet && Template::Exists(path) ? Instantiate(Template::Load(path)) : LayOutSheet(path);
}

void Stroke(std::vector<Vec2> points, Color ink, float width) {
    const Ref<LineRenderer> line = Object::Create("Mark")->Add<LineRenderer>();
    line->points = std::move(points);
    line->width = width;
    line->color = ink;
    line->order = kMarkOrder;
}

std::vector<Vec2> Outline(const Collider& collider) {
    std::vector<Vec2> corners = collider.points;
    // Explicit points win, then a radius, then the box. A circle becomes 36 corners, ten degrees
    // apart; a box of size 2,4 gives corners at -1,-2 and 1,-2 and 1,2 and -1,2.
    if (corners.empty() && collider.radius > 0) {
        for (int degrees = 0; degrees < 360; degrees += 10)
            corners.push_back(Vec2(collider.radius, 0).Rotated(degrees));
    } else if (corners.empty()) {
        for (const Vec2 side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            corners.push_back(side * collider.size / 2);
        }
    }
    // The offset is added in the object's own space, so its pose applies to the offset too.
    for (Vec2& corner : corners) corner = collider.object->ToWorld(corner + collider.offset);
    corners.push_back(corners.front());
    return corners;
}

// A hidden child ends the walk, so what hangs below it gets no mark either.
void MarkPivots(Ref<Object> object) {
    Stroke({object->XY()}, kPivotInk, 0.1f);
    for (const Ref<Object>& child : object->ChildList()) {
        if (child->IsShown()) MarkPivots(child);
    }
}

Image Picture() {
    std::optional<Rect> extent;
    for (const Ref<Renderer>& renderer : Scene::FindAll<Renderer>()) {
        if (renderer->GetInParent<Canvas>()) continue;
        // Starts from the first renderer's own bounds, so the origin is not drawn into the extent.
        extent = extent.value_or(renderer->Bounds()).Including(renderer->Bounds());
    }
    if (!extent) return Graphics::Current().Screenshot();
    const Rect view = extent->Grown(kMargin);
    const Vec2 fit = kLargestPicture / view.Size();
    // The tightest of the three limits sets the scale. A view 40 by 10 fits at 90 and 200, so it
    // is drawn at 90; one of 4 by 2 would fit at 900 and is held to 150.
    return Graphics::Current().Render(view, std::min({kMostPixelsPerUnit, fit.x, fit.y}), kPaper);
}

}  // namespace

bool Preview(std::string path, const std::string& pngFile, PreviewMarks marks, const platform::HostOptions& options) {
    bool sound = true;
    // A prop misses the room around it. Only the faults that point into a file are the artist's.
    const LogTap log([&](const std::string& error) {
        if (!Contains(error, ".yaml:")) return;
        fmt::print(stderr, "{}\n", error);
        sound = false;
    });
    platform::Host host(options);
    Engine engine(host);
    const Ref<Camera> camera = Object::Create("Preview")->Add<Camera>();
    camera->clearColor = kPaper;

    const Ref<Object> root = Build(std::move(path));
    if (!root) return false;
    // A piece of interface needs a canvas to stand in.
    if ((root->Get<UiImage>() || root->Get<RectTransform>()) && !root->Get<Canvas>()) {
        root->SetParent(Object::Create("Canvas")->Add<Canvas>()->object, Keep::LocalPose);
    }
    root->SetActive(true);
    for (int frame = 0; frame < kSettlingFrames; ++frame) engine.Step();

    // The object may have been destroyed during the frames, so it is tested again.
    if (marks.pivots && root) MarkPivots(root);
    if (marks.colliders) {
        for (const Ref<Collider>& collider : Scene::FindAll<Collider>())
            Stroke(Outline(*collider), kColliderInk, 0.03f);
    }
    Picture().SavePng(pngFile);
    return sound;
}
