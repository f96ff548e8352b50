#pragma once

#include "platform/Backend.h"
#include "platform/KeyMapping.h"
#include "platform/PictureScaling.h"
#include "platform/StdoutTerminal.h"
#include "platform/sdl/X11Window.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Cursor;
struct SDL_Surface;
union SDL_Event;

namespace ohm {

// The desktop backend on SDL: a resizable window, the picture scaled sharply (PictureScaler)
// and letterboxed, the system arrow as the pointer, and SIGINT and SIGTERM as quit requests.
// Frames are scaled straight into the window's software surface: no GPU, and no intermediate
// texture, which keeps the process small. Only where the video driver has no software surface (SDL 2's
// Wayland driver) is the surface one that SDL keeps in a GPU texture. It translates events and
// shows frames; it keeps no state of the display or the mouse driver, only the last frame, to
// show it again after a resize.
class SdlBackend final : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool hasPointingDevice() override { return true; }
    bool startVideo() override;
    bool openScreen() override;
    void closeScreen() override;
    void present(const FrameView& frame, bool pointerVisible) override;
    bool inputPending() override;
    void waitForInput(InputSink& sink, std::chrono::milliseconds timeout) override;
    bool quitRequested() override;
    std::chrono::milliseconds now() override;
    Terminal& terminal() override { return terminal_; }

private:
    enum class Opening { shown, noSurface, failed };
    Opening openWindow();
    // True when the event was a button press or release.
    bool handle(const SDL_Event& event, InputSink& sink);
    void movePointer(int x, int y, InputSink& sink);
    void toggleFullScreen();
    void setIcon();
    void showPicture();
    void drawPicture(SDL_Surface& surface);
    void showPointer(bool visible);
    void destroyScreen();
    // Keeps the first cause of a start-up failure, to tell when the program ends.
    void noteFailure(std::string what);
    void noteSdlFailure(std::string what);

    std::chrono::steady_clock::time_point start_;
    StdoutTerminal terminal_;
    KeyTranslator keys_;
    bool videoStarted_ = false;
    bool accelerated_ = false; // the window surface needs SDL's GPU framebuffer
    SDL_Window* window_ = nullptr;
    SDL_Cursor* arrow_ = nullptr;
    std::vector<std::uint8_t> frame_; // the last frame presented
    Palette palette_{};
    PictureScaler scaler_;
    std::vector<std::uint32_t> converted_; // the scaled picture, for a surface of another pixel format
    std::optional<bool> pointerShown_;
    // The window's size as the picture was last drawn for it, where the window system tells it
    // (X11): positions are mapped by it.
    std::optional<WindowPixels> drawnSize_;
    int pointerX_ = -1; // last position passed on, -1 before the first
    int pointerY_ = -1;
    bool pictureDamaged_ = false;
    bool closeRequested_ = false;
    std::string failure_;
};

} // namespace ohm
