// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/window_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>

#include "platform/clock.h"
#include "platform/key_queue.h"
#include "platform/pacer.h"
#include "platform/printer.h"
#include "platform/sdl/sdl_beep.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/sdl_voice.h"
#include "platform/sdl/sharp_presenter.h"
#include "platform/text_files.h"
#include "platform/voice_switch.h"

namespace dumo::platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kTitle = "D.U.M.O.";
// The title says whether the voice is on, as the page's button does; the screen itself
// stays as designed. Plain ASCII: X11 takes no other title from a program in the C locale.
constexpr const char* kTitleWithVoice = "D.U.M.O. (voce accesa)";

struct SdlDelete {
    void operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
    void operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
    void operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
};
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDelete>;

// Owns SDL's video subsystem, started before the host is built.
struct SdlVideo {
    SdlVideo() = default;
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    ~SdlVideo() { SDL_Quit(); }
};

std::optional<Clock::time_point> deadline(std::optional<double> timeoutSeconds) {
    if (!timeoutSeconds) return std::nullopt;
    const std::chrono::duration<double> wait(std::max(0.0, *timeoutSeconds));
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(wait);
}

// The steady clock in the Pacer's seconds, and back.
double secondsOf(Clock::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}
Clock::time_point timePointOf(double seconds) {
    return Clock::time_point(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

class WindowHost final : public Host {
  public:
    explicit WindowHost(const WindowOptions& options);
    bool create(std::string& error);

    void present(const FrameView& frame) override;
    std::optional<Key> nextKey(std::optional<double> timeoutSeconds) override;
    std::optional<Key> peekKey(std::optional<double> timeoutSeconds) override;
    void discardKeys() override;
    std::optional<int> takeFunctionKey() override;
    DateTime now() override;
    void pace(double cost) override;
    void beep() override;
    int beeps() const override { return beeps_; }
    PrintResult print(const std::string& utf8Text) override;
    std::optional<TextFile> openTextFile(const std::string& name) override;
    void speak(const std::string& utf8Text) override;
    bool voiceOn() const override { return voice_.on(); }

  private:
    void pumpEvents();
    void waitForEvent(std::optional<Clock::time_point> until);
    void handle(const SDL_Event& event);
    void render();
    void toggleFullscreen();
    void setIcon();
    void showVoiceInTitle();
    // Says a text through the sound device of the beep; an empty one cuts the voice off.
    void say(const std::string& utf8Text);

    WindowOptions options_;
    SdlVideo video_;
    SdlPtr<SDL_Window> window_;
    SdlPtr<SDL_Renderer> renderer_;
    std::optional<SharpPresenter> presenter_;
    Beeper beeper_;
    Voice speaker_{beeper_, options_.voiceRate};  // stops before the sound device closes

    bool pictureStale_ = true;  // the window needs drawing again
    KeyQueue keys_;
    VoiceSwitch voice_;
    Pacer pacer_;
    bool shown_ = false;        // a frame has been put in the window
    bool beepWaiting_ = false;  // asked for before the first frame
    int beeps_ = 0;
    bool reportFirstFrame_ = false;
};

WindowHost::WindowHost(const WindowOptions& options)
    : options_(options),
      voice_(options.voice),
      pacer_(options.speed),
      reportFirstFrame_(options.reportFirstFrame) {}

bool WindowHost::create(std::string& error) {
    SDL_Rect desktop{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const PixelSize size = defaultWindowSize(desktop.w, desktop.h);
    window_.reset(SDL_CreateWindow(voice_.on() ? kTitleWithVoice : kTitle, SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) {
        setIcon();
        SDL_SetWindowMinimumSize(window_.get(), fourThirdsWidth(kScreenHeight / 2),
                                 kScreenHeight / 2);
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
        if (!renderer_) {  // no framebuffer of its own (Wayland, KMSDRM): whatever SDL has
            SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
            SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
            renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
        }
    }
    if (renderer_) presenter_.emplace(renderer_.get());
    if (!presenter_ || !presenter_->createTextures()) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    SDL_StartTextInput();
    return true;
}

// The window manager copies the picture: the surface only lends it the icon's pixels.
void WindowHost::setIcon() {
    RgbaImage& icon = options_.icon;
    if (icon.pixels.empty()) return;
    const SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA8888));
    if (surface) SDL_SetWindowIcon(window_.get(), surface.get());
}

void WindowHost::present(const FrameView& frame) {
    if (presenter_->setScreen(frame)) pictureStale_ = true;
    pumpEvents();
    if (pictureStale_) render();
}

std::optional<Key> WindowHost::nextKey(std::optional<double> timeoutSeconds) {
    if (!peekKey(timeoutSeconds)) return std::nullopt;
    return keys_.take();
}

std::optional<Key> WindowHost::peekKey(std::optional<double> timeoutSeconds) {
    pumpEvents();
    const auto until = deadline(timeoutSeconds);
    while (keys_.empty()) {
        if (until && Clock::now() >= *until) return std::nullopt;
        waitForEvent(until);
    }
    return keys_.peek();
}

void WindowHost::discardKeys() {
    pumpEvents();
    keys_.clear();
}

std::optional<int> WindowHost::takeFunctionKey() {
    return keys_.takeFunctionKey();
}

DateTime WindowHost::now() {
    return localNow();
}

// Sleeps, still answering the window, until real time has caught up with the drawing.
void WindowHost::pace(double cost) {
    pumpEvents();
    const auto caughtUp = pacer_.catchUpTime(cost, [] { return secondsOf(Clock::now()); });
    if (!caughtUp) return;
    const Clock::time_point until = timePointOf(*caughtUp);
    while (Clock::now() < until) waitForEvent(until);
}

// The sound device opens at the first beep, which can take a good tenth of a second when
// there is none; a beep asked for before anything is shown sounds right after the first
// frame, so the window never waits for the sound.
void WindowHost::beep() {
    ++beeps_;
    if (shown_) {
        beeper_.beep();
    } else {
        beepWaiting_ = true;
    }
}

PrintResult WindowHost::print(const std::string& utf8Text) {
    // The window goes on answering (a close ends the program at once) while the job is sent.
    return printText(utf8Text, options_.printTo, options_.printer,
                     [this](Clock::time_point until) { waitForEvent(until); });
}

std::optional<TextFile> WindowHost::openTextFile(const std::string& name) {
    return openHelpText(name, helpTextFolders());
}

void WindowHost::speak(const std::string& utf8Text) {
    if (voice_.keep(utf8Text)) say(utf8Text);
}

void WindowHost::say(const std::string& utf8Text) {
    if (utf8Text.empty()) return speaker_.stop();
    beeper_.open();
    if (beeper_.hasDevice()) speaker_.say(utf8Text);  // no sound device: nothing to synthesise
}

void WindowHost::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

// Blocks until one event arrives or `until` passes (none: for ever), and handles it.
void WindowHost::waitForEvent(std::optional<Clock::time_point> until) {
    if (pictureStale_) render();
    SDL_Event event;
    if (!until) {
        if (SDL_WaitEvent(&event)) {
            handle(event);
        } else {
            SDL_Delay(10);  // the event queue failed; do not spin on it
        }
        return;
    }
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - Clock::now()).count();
    if (left <= 0) return;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::min<long long>(left, INT_MAX)))) {
        handle(event);
    }
}

void WindowHost::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            throw WindowClosed{};
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    throw WindowClosed{};
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    pictureStale_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_RENDER_DEVICE_RESET:  // textures are lost with the device
            presenter_->createTextures();
            [[fallthrough]];
        case SDL_RENDER_TARGETS_RESET:
            pictureStale_ = true;
            break;
        case SDL_KEYDOWN: {
            const auto& k = event.key;
            const KeyPress press = meaningOfKeyDown(k.keysym.sym, k.keysym.mod, k.repeat != 0);
            if (press.meaning == KeyPress::Meaning::Deliver) {
                pressKey(press.key, keys_, voice_, [this](const std::string& text) { say(text); });
                if (press.key == Key::ofFunction(VoiceSwitch::kKey)) showVoiceInTitle();
            }
            if (press.meaning == KeyPress::Meaning::ToggleFullscreen) toggleFullscreen();
            break;
        }
        case SDL_TEXTINPUT:
            // A character with no code page 437 form is refused with a beep.
            for (int refused = keys_.pushText(event.text.text); refused > 0; --refused) beep();
            break;
        default:
            break;
    }
}

void WindowHost::render() {
    presenter_->draw();
    SDL_RenderPresent(renderer_.get());
    pictureStale_ = false;
    shown_ = true;
    if (reportFirstFrame_) {
        reportFirstFrame_ = false;
        const std::chrono::duration<double> since =
            std::chrono::system_clock::now().time_since_epoch();
        std::fprintf(stderr, "dumopd: first frame presented at %.3f s since the epoch\n",
                     since.count());
    }
    if (beepWaiting_) {
        beepWaiting_ = false;
        beeper_.beep();
    }
}

void WindowHost::showVoiceInTitle() {
    SDL_SetWindowTitle(window_.get(), voice_.on() ? kTitleWithVoice : kTitle);
}

void WindowHost::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);
    pictureStale_ = true;
}

}  // namespace

std::unique_ptr<Host> openWindowHost(const WindowOptions& options, std::string& error) {
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    // The picture is small and changes seldom: scaling it on the CPU into the window's
    // own framebuffer starts quicker and loads no GPU driver (about 20 MB resident instead
    // of over 100). SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION still choose others.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!startVideo(error)) return nullptr;
    auto host = std::make_unique<WindowHost>(options);
    if (!host->create(error)) return nullptr;
    return host;
}

}  // namespace dumo::platform
