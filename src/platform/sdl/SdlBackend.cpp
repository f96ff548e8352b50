#include "platform/sdl/SdlBackend.h"

#include "platform/PictureScaling.h"
#include "platform/TextCell.h"
#include "platform/sdl/WindowIcon.h"
#include "platform/sdl/X11Errors.h"
#include "platform/sdl/X11Window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

namespace ohm {

namespace {

std::atomic<bool> signalled{false};
static_assert(std::atomic<bool>::is_always_lock_free);
struct sigaction previousInterrupt {};
struct sigaction previousTerminate {};

// A second signal before the program got round to ending ends it at once.
void onSignal(int number) {
    if (signalled.exchange(true)) {
        std::signal(number, SIG_DFL);
        std::raise(number);
    }
}

void installSignalHandlers() {
    signalled = false;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
}

void restoreSignalHandlers() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
}

// The video drivers that can show a window on this desktop: X11 where there is a DISPLAY, then
// Wayland where there is a compositor. Without either, SDL would fall back to its offscreen
// driver, and the Wayland client library complains on stderr when it has nowhere to connect.
// SDL_VIDEODRIVER, when set, is the user's choice and wins.
std::string desktopVideoDrivers() {
    std::string drivers;
    if (const char* display = std::getenv("DISPLAY"); display && *display) drivers = "x11";
    if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland)
        drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

// The variables that chose the display, as the user set them, for a message: " (DISPLAY=:1)".
std::string displayChoice() {
    std::string choice;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value)
            choice += std::string(choice.empty() ? " (" : ", ") + name + "=" + value;
    return choice.empty() ? choice : choice + ")";
}

// The largest whole multiple of 640 x 480 that fits the desktop's usable area, at least 1.
int windowScale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    return std::max(1, std::min(usable.w / screenWidth, usable.h / screenHeight));
}

std::optional<MouseButton> buttonOf(std::uint8_t sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return MouseButton::left;
    case SDL_BUTTON_RIGHT: return MouseButton::right;
    case SDL_BUTTON_MIDDLE: return MouseButton::middle;
    default: return std::nullopt;
    }
}

DesktopKey desktopKey(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return DesktopKey::letter;
    if (sym >= SDLK_F1 && sym <= SDLK_F12)
        return static_cast<DesktopKey>(static_cast<int>(DesktopKey::f1) + (sym - SDLK_F1));
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
        return static_cast<DesktopKey>(static_cast<int>(DesktopKey::keypad1) + (sym - SDLK_KP_1));
    switch (sym) {
    case SDLK_ESCAPE: return DesktopKey::escape;
    case SDLK_RETURN: return DesktopKey::enter;
    case SDLK_KP_ENTER: return DesktopKey::keypadEnter;
    case SDLK_BACKSPACE: return DesktopKey::backspace;
    case SDLK_TAB: return DesktopKey::tab;
    case SDLK_UP: return DesktopKey::up;
    case SDLK_DOWN: return DesktopKey::down;
    case SDLK_LEFT: return DesktopKey::left;
    case SDLK_RIGHT: return DesktopKey::right;
    case SDLK_HOME: return DesktopKey::home;
    case SDLK_END: return DesktopKey::end;
    case SDLK_PAGEUP: return DesktopKey::pageUp;
    case SDLK_PAGEDOWN: return DesktopKey::pageDown;
    case SDLK_INSERT: return DesktopKey::insert;
    case SDLK_DELETE: return DesktopKey::del;
    case SDLK_KP_0: return DesktopKey::keypad0;
    case SDLK_KP_PERIOD: return DesktopKey::keypadPeriod;
    default: return DesktopKey::other;
    }
}

// Whether the keyboard layout puts a Latin letter on any of the letter keys' places.
bool latinLayout() {
    for (int place = SDL_SCANCODE_A; place <= SDL_SCANCODE_Z; ++place) {
        const SDL_Keycode sym = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(place));
        if (sym >= SDLK_a && sym <= SDLK_z) return true;
    }
    return false;
}

KeyStroke keyStroke(const SDL_KeyboardEvent& event) {
    const SDL_Keycode sym = event.keysym.sym;
    KeyStroke stroke;
    stroke.key = desktopKey(sym);
    if (stroke.key == DesktopKey::letter) stroke.letter = static_cast<char>(sym);
    // SDL's scan codes name the places of a US keyboard, the letters in alphabetical order.
    const SDL_Scancode place = event.keysym.scancode;
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z)
        stroke.physicalLetter = static_cast<char>('a' + (place - SDL_SCANCODE_A));
    if (stroke.key == DesktopKey::other && stroke.physicalLetter != 0) stroke.latinLayout = latinLayout();
    stroke.alt = (event.keysym.mod & KMOD_ALT) != 0;
    stroke.numLock = (event.keysym.mod & KMOD_NUM) != 0;
    stroke.repeat = event.repeat != 0;
    return stroke;
}

} // namespace

SdlBackend::SdlBackend() : start_(std::chrono::steady_clock::now()) { installSignalHandlers(); }

// A start-up failure has already printed the program's own one-line message; the cause goes
// after it, on standard error, once the program has ended.
SdlBackend::~SdlBackend() {
    destroyScreen();
    SDL_Quit();
    restoreSignalHandlers();
    if (!failure_.empty()) writeToDescriptor(STDERR_FILENO, "ohmchromatix: " + failure_ + "\n");
}

void SdlBackend::noteFailure(std::string what) {
    if (failure_.empty()) failure_ = std::move(what);
}

void SdlBackend::noteSdlFailure(std::string what) {
    const char* reason = SDL_GetError();
    noteFailure(std::move(what) + ": " + (reason && *reason ? reason : "no reason given"));
}

bool SdlBackend::startVideo() {
    if (videoStarted_) return true;
    // Our own handlers turn signals into quit requests; SDL's would only post SDL_QUIT.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A 640 x 480 picture needs no GPU; the GL stack would cost far more memory than it saves.
    // Allowed only where the window surface needs it (see openScreen).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, accelerated_ ? "1" : "0");
    // A guide that sits waiting for clicks has no reason to keep the screen saver away.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); !chosen || !*chosen) {
        const std::string drivers = desktopVideoDrivers();
        if (drivers.empty()) {
            noteFailure("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
            return false;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    tolerateStaleWakeUps();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        noteSdlFailure("SDL could not start its video" + displayChoice());
        return false;
    }
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
        noteSdlFailure("SDL could not tell the desktop's size");
    } else if (mode.w < screenWidth || mode.h < screenHeight) {
        noteFailure("the desktop is " + std::to_string(mode.w) + " x " + std::to_string(mode.h) +
                    ", smaller than 640 x 480");
    } else {
        videoStarted_ = true;
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

// Some video drivers (SDL 2's Wayland driver among them) have no software window surface, only
// one that SDL keeps in a GPU texture, which the acceleration hint forbids. SDL reads that hint
// once per start of its video, at the first window surface; so where the software surface is
// missing, video starts again with acceleration allowed. Deciding by the outcome rather than by
// the driver's name keeps every driver that can draw in software on the software path.
bool SdlBackend::openScreen() {
    if (window_) return true;
    Opening opening = openWindow();
    if (opening == Opening::noSurface && !accelerated_) {
        closeScreen();
        accelerated_ = true;
        opening = openWindow();
    }
    if (opening == Opening::noSurface) noteSdlFailure("SDL could not give the window a surface to draw on");
    if (opening == Opening::shown) failure_.clear();
    return opening == Opening::shown;
}

SdlBackend::Opening SdlBackend::openWindow() {
    if (!startVideo()) return Opening::failed;
    const int scale = windowScale();
    window_ = SDL_CreateWindow("OhmChromatix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screenWidth * scale,
                               screenHeight * scale, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        noteSdlFailure("SDL could not open the window");
        return Opening::failed;
    }
    setIcon();
    frame_.assign(std::size_t(screenWidth) * screenHeight, 0);
    palette_ = Palette{};
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (arrow_) SDL_SetCursor(arrow_);
    showPointer(false);
    if (!SDL_GetWindowSurface(window_)) {
        destroyScreen();
        return Opening::noSurface;
    }
    showPicture();
    return Opening::shown;
}

// For task bars and window switchers that take the icon from the window rather than from the
// desktop entry (X11's _NET_WM_ICON).
void SdlBackend::setIcon() {
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(windowIcon.rgba), windowIcon.size, windowIcon.size,
                                           32, windowIcon.size * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void SdlBackend::closeScreen() {
    destroyScreen();
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

void SdlBackend::destroyScreen() {
    if (window_) SDL_DestroyWindow(window_);
    if (arrow_) SDL_FreeCursor(arrow_);
    window_ = nullptr;
    arrow_ = nullptr;
    frame_ = {};
    scaler_ = {};
    converted_ = {};
    pointerShown_.reset();
    pointerX_ = pointerY_ = -1;
    drawnSize_.reset();
    pictureDamaged_ = false;
}

void SdlBackend::present(const FrameView& frame, bool pointerVisible) {
    if (!window_ || frame.pixels.size() != frame_.size()) return;
    std::copy(frame.pixels.begin(), frame.pixels.end(), frame_.begin());
    palette_ = frame.palette;
    showPointer(pointerVisible);
    showPicture();
}

void SdlBackend::showPicture() {
    pictureDamaged_ = false;
    // After a resize this is a new surface of the new size.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    drawPicture(*surface);
    SDL_UpdateWindowSurface(window_);
}

// The picture fills the window as it is on the screen. SDL's surface has the size SDL takes the
// window to have, which under X11 can be larger than the window (see X11Window.h); then the
// picture goes into the part of the surface the window shows.
void SdlBackend::drawPicture(SDL_Surface& surface) {
    int width = surface.w;
    int height = surface.h;
    drawnSize_ = x11WindowSize(window_);
    if (drawnSize_) {
        width = drawnSize_->width = std::min(width, drawnSize_->width);
        height = drawnSize_->height = std::min(height, drawnSize_->height);
    }
    const PictureArea area = pictureArea(width, height);
    if (area.width <= 0 || area.height <= 0) {
        SDL_FillRect(&surface, nullptr, 0);
        return;
    }
    const SDL_Rect bars[] = {
        {0, 0, surface.w, area.y},
        {0, area.y + area.height, surface.w, surface.h - area.y - area.height},
        {0, area.y, area.x, area.height},
        {area.x + area.width, area.y, surface.w - area.x - area.width, area.height},
    };
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(&surface, &bar, SDL_MapRGB(surface.format, 0, 0, 0));

    std::array<std::uint32_t, 16> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = rgbPixel(palette_[i]);
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return;
    auto* const corner = static_cast<std::uint8_t*>(surface.pixels) + std::size_t(area.y) * surface.pitch +
                         std::size_t(area.x) * surface.format->BytesPerPixel;
    // X11's window surfaces are 0x00RRGGBB, the scaler's own form; any other is converted.
    if (surface.format->format == SDL_PIXELFORMAT_RGB888 && surface.pitch % 4 == 0) {
        scaler_.draw(frame_, colours, area.width, area.height, reinterpret_cast<std::uint32_t*>(corner),
                     surface.pitch / 4);
    } else {
        converted_.resize(std::size_t(area.width) * area.height);
        scaler_.draw(frame_, colours, area.width, area.height, converted_.data(), area.width);
        SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_RGB888, converted_.data(), area.width * 4,
                          surface.format->format, corner, surface.pitch);
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
}

void SdlBackend::showPointer(bool visible) {
    if (pointerShown_ == visible) return;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    pointerShown_ = visible;
}

bool SdlBackend::inputPending() { return window_ && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

// Stops after the first button change and leaves the rest queued, so that the program polls
// between a press and its release however quickly they came.
void SdlBackend::waitForInput(InputSink& sink, std::chrono::milliseconds timeout) {
    if (!window_) {
        std::this_thread::sleep_for(timeout);
        return;
    }
    SDL_Event event;
    const int milliseconds = static_cast<int>(std::max<std::chrono::milliseconds::rep>(timeout.count(), 0));
    // Waiting pumps the window system's events into the queue; what arrives after that waits
    // for the next call.
    if (milliseconds > 0 ? SDL_WaitEventTimeout(&event, milliseconds) : SDL_PollEvent(&event)) {
        bool buttonChanged = handle(event, sink);
        while (!buttonChanged && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
            buttonChanged = handle(event, sink);
    }
    if (pictureDamaged_) showPicture();
}

bool SdlBackend::handle(const SDL_Event& event, InputSink& sink) {
    switch (event.type) {
    case SDL_QUIT: closeRequested_ = true; break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: sink.focusLost(); return true; // releases the buttons
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: pictureDamaged_ = true; break;
        case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
        default: break;
        }
        break;
    case SDL_MOUSEMOTION: movePointer(event.motion.x, event.motion.y, sink); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (const auto button = buttonOf(event.button.button)) {
            movePointer(event.button.x, event.button.y, sink);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                sink.buttonPressed(*button);
            else
                sink.buttonReleased(*button);
            return true;
        }
        break;
    case SDL_KEYDOWN: {
        const KeyAction action = keys_.keyDown(keyStroke(event.key));
        if (action.kind == KeyAction::Kind::toggleFullScreen)
            toggleFullScreen();
        else if (action.kind == KeyAction::Kind::key)
            sink.keyPressed(action.key);
        break;
    }
    case SDL_TEXTINPUT:
        for (std::string& key : keys_.text(event.text.text)) sink.keyPressed(std::move(key));
        break;
    default: break;
    }
    return false;
}

// Positions arrive in window coordinates (which may differ from the surface's pixels on a
// scaled desktop); off the picture they are clamped to its edge.
void SdlBackend::movePointer(int x, int y, InputSink& sink) {
    int width = 0;
    int height = 0;
    if (drawnSize_) {
        width = drawnSize_->width;
        height = drawnSize_->height;
    } else {
        SDL_GetWindowSize(window_, &width, &height);
    }
    const PicturePoint point = picturePoint(pictureArea(width, height), x, y);
    if (point.x == pointerX_ && point.y == pointerY_) return;
    pointerX_ = point.x;
    pointerY_ = point.y;
    sink.pointerMoved(point.x, point.y);
}

void SdlBackend::toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    pictureDamaged_ = true;
}

bool SdlBackend::quitRequested() { return closeRequested_ || signalled; }

std::chrono::milliseconds SdlBackend::now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
}

} // namespace ohm
