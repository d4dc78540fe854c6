/*
 * Opens the SDL window with its OpenGL ES 3 context and turns SDL's input into events in logical
 * screen coordinates. A visible window is opened by the constructor; a headless one waits for
 * RequireContext. Mouse and touch both end in PostFinger, which undoes the same Letterbox that
 * ScreenViewport gives for drawing, so a touch lands on what is drawn there. Translated events
 * join the posted ones in posted_, which TakeEvents empties into the caller's list.
 */
#include "platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace platform {
namespace {

using Kind = InputEvent::Kind;

constexpr Size kDefaultScreen{1920, 1080};
constexpr float kLargestShareOfDisplay = 0.9f;
// Lets the left mouse button share the path of touches, as one more finger.
constexpr std::int64_t kMouseFinger = -1;

Size Scaled(Size size, float scale) {
    return {static_cast<int>(std::lround(size.width * scale)), static_cast<int>(std::lround(size.height * scale))};
}

float ScaleToFit(Size inner, Size outer) {
    return std::min(float(outer.width) / inner.width, float(outer.height) / inner.height);
}

/// Left to itself, SDL falls back to drivers that show nothing. Wayland complains aloud when it has no folder.
const char* DisplayDrivers() {
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

}  // namespace

void ShowMessage(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

// The smaller of the two ratios wins, and the space left over is split in half. A 1920 x 1080
// screen in a 1280 x 800 window scales by 2/3 to 1280 x 720, with 40 pixels free below and above.
Viewport Letterbox(Size screen, Size window) {
    const Size fitted = Scaled(screen, ScaleToFit(screen, window));
    return {(window.width - fitted.width) / 2, (window.height - fitted.height) / 2, fitted.width, fitted.height};
}

Window::Window(WindowMode mode, Size screen, std::string title)
    : mode_(mode), screen_(screen), title_(std::move(title)) {
    // In full screen an empty size stays empty until Open has asked for the display's bounds.
    if (screen_.width == 0 && mode_ != WindowMode::fullscreen) screen_ = kDefaultScreen;
    if (!Headless()) Open();
}

Window::~Window() {
    if (window_) Close();
}

void Window::Open() {
    // Open may fail inside the constructor, where no destructor would follow, so it has to clean
    // up here. `why` is a copy, so the error text outlasts the SDL calls in Close.
    const auto fail = [this](std::string_view what, std::string why) {
        Close();
        throw std::runtime_error(fmt::format("{}: {}", what, why));
    };

    if (Headless()) {
        // Override priority wins even over a driver named in the environment; the plain hint for a
        // visible window gives way to one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // TakeEvents polls nothing when headless, so an interrupt that SDL turned into a quit
        // event would go unheard.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers());
    }
    // Without these two hints one press could arrive both as a touch and as a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no usable display", SDL_GetError());

    Size size = screen_;
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!Headless()) {
        SDL_Rect display{0, 0, kDefaultScreen.width, kDefaultScreen.height};
        SDL_GetDisplayBounds(0, &display);
        if (screen_.width == 0) size = screen_ = {display.w, display.h};
        const float fit = ScaleToFit(screen_, {display.w, display.h});
        // A screen of 1920 x 1080 on a 1280 x 720 display has a fit of 2/3, times 0.9 is 0.6: the
        // window opens at 1152 x 648. The logical screen keeps its size.
        if (fit < 1) size = Scaled(screen_, fit * kLargestShareOfDisplay);
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (mode_ == WindowMode::fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }

    // SDL reads these attributes when the window and context are made, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Depth holds the order of drawing, so that what is covered by an opaque picture drawn later is left out.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               flags);
    if (!window_) fail("cannot open a window", SDL_GetError());
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("the display does not offer OpenGL ES 3", SDL_GetError());
    if (!Headless()) SDL_GL_SetSwapInterval(1);
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Only a headless window can get here without a context. When Open throws, everything is closed
// again, and a later call starts afresh.
void Window::RequireContext() {
    if (!context_) Open();
}

void Window::Present() {
    ++presented_;
    if (!Headless()) SDL_GL_SwapWindow(window_);
}

Viewport Window::ScreenViewport() const {
    Size pixels = screen_;
    // Real pixels, which on a high-density display can outnumber the window's own units. Headless,
    // the viewport is simply the whole screen.
    if (!Headless()) SDL_GL_GetDrawableSize(window_, &pixels.width, &pixels.height);
    return Letterbox(screen_, pixels);
}

void Window::SetTextInput(bool wanted) {
    if (wanted == textInput_) return;
    // Kept when headless too, so TextInputWanted still answers.
    textInput_ = wanted;
    if (Headless()) return;
    if (wanted) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void Window::TakeEvents(std::vector<InputEvent>& events) {
    // Events posted since the last call come out ahead of those polled now. Headless, only posted
    // ones come.
    for (SDL_Event event; !Headless() && SDL_PollEvent(&event);) Translate(event);
    events.insert(events.end(), posted_.begin(), posted_.end());
    posted_.clear();
}

void Window::Translate(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    switch (event.type) {
        case SDL_FINGERDOWN: return PostFinger(Kind::fingerDown, touch.fingerId, touch.x, touch.y);
        case SDL_FINGERMOTION: return PostFinger(Kind::fingerMove, touch.fingerId, touch.x, touch.y);
        case SDL_FINGERUP: return PostFinger(Kind::fingerUp, touch.fingerId, touch.x, touch.y);
        case SDL_MOUSEMOTION: return PostMouse(Kind::fingerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return PostMouse(event.button.state == SDL_PRESSED ? Kind::fingerDown : Kind::fingerUp, event.button.x,
                             event.button.y);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Post({Kind::focusLost});
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Post({Kind::focusGained});
            return;
        case SDL_TEXTINPUT: return Post({.kind = Kind::typed, .text = event.text.text});
        case SDL_KEYDOWN:
            // Backspace brings no text event, so it is taken from the key, and only while a field
            // wants text.
            if (textInput_ && event.key.keysym.sym == SDLK_BACKSPACE) Post({Kind::erased});
            return;
        case SDL_QUIT: return Post({Kind::quit});
    }
}

void Window::PostMouse(Kind kind, int x, int y) {
    Size points;
    SDL_GetWindowSize(window_, &points.width, &points.height);
    // Mouse positions count in window units, not pixels, so they are made fractions first; the
    // half aims at the middle of the unit.
    PostFinger(kind, kMouseFinger, (x + 0.5f) / points.width, (y + 0.5f) / points.height);
}

void Window::PostFinger(Kind kind, std::int64_t finger, float x, float y) {
    Size pixels;
    SDL_GL_GetDrawableSize(window_, &pixels.width, &pixels.height);
    const Viewport view = Letterbox(screen_, pixels);
    // SDL measures y downwards, the viewport upwards. In the 1280 x 800 window above, a touch at
    // (0.5, 0.25) gives across 640 / 1280 = 0.5 and up (600 - 40) / 720 = 0.78, which is (960,
    // 840) on a 1920 x 1080 screen.
    const float across = (x * pixels.width - view.x) / view.width;
    const float up = ((1 - y) * pixels.height - view.y) / view.height;
    // A press on the bars is no touch, but a drag that strays onto them stays at the screen's edge.
    if (kind == Kind::fingerDown && (across < 0 || across > 1 || up < 0 || up > 1)) return;
    Post({kind, finger, std::clamp(across, 0.f, 1.f) * screen_.width, std::clamp(up, 0.f, 1.f) * screen_.height});
}

}  // namespace platform
