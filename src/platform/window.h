#pragma once

#include <string>
#include <vector>

#include "platform/input_event.h"

struct SDL_Window;
union SDL_Event;

namespace platform {

struct Size {
    int width = 0, height = 0;
};

/// A part of the window in real pixels, from its bottom left corner.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Shows a few words in a small window of their own, and waits until it is closed. Does nothing without a display.
void ShowMessage(const std::string& title, const std::string& text);

/// The largest viewport of the shape of `screen` in the middle of `window`.
Viewport Letterbox(Size screen, Size window);

enum class WindowMode {
    headless,  ///< Nothing is shown, and there is no drawing context until one is asked for.
    windowed,
    fullscreen,
};

/// The logical screen, the window that shows it, and the touches that come from it.
class Window {
public:
    /// An empty `screen` is the display's size in full screen, else 1920 x 1080. Throws when there is no display.
    Window(WindowMode mode, Size screen, std::string title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The logical screen: fixed at launch, whatever happens to the window.
    Size Screen() const { return screen_; }
    /// Where in the window the logical screen is drawn.
    Viewport ScreenViewport() const;
    bool Headless() const { return mode_ == WindowMode::headless; }

    bool HasContext() const { return context_ != nullptr; }
    /// Makes sure that an OpenGL ES 3 context is current. Throws when none can be had.
    void RequireContext();
    /// Shows what was drawn.
    void Present();
    /// How many frames have been shown, a window or none.
    int Presented() const { return presented_; }

    /// Queues an event as if the device had reported it.
    void Post(const InputEvent& event) { posted_.push_back(event); }
    /// Asks the input method for text while a field wants it; typed text then comes as events.
    void SetTextInput(bool wanted);
    bool TextInputWanted() const { return textInput_; }
    /// Appends all that happened since the last call.
    void TakeEvents(std::vector<InputEvent>& events);

private:
    void Open();
    void Close();
    void Translate(const SDL_Event& event);
    /// `x` and `y` are fractions of the window, from its top left corner.
    void PostFinger(InputEvent::Kind kind, std::int64_t finger, float x, float y);
    void PostMouse(InputEvent::Kind kind, int x, int y);

    WindowMode mode_;
    Size screen_;
    std::string title_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::vector<InputEvent> posted_;
    bool textInput_ = false;
    int presented_ = 0;
};

}  // namespace platform
