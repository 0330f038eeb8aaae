// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/key_queue.h"
#include "platform/pacer.h"
#include "platform/printer.h"
#include "platform/screen_text.h"
#include "platform/typed_keys.h"
#include "platform/voice_switch.h"
#include "platform/web/help_texts.h"
#include "platform/web/page_frame.h"
#include "platform/web/page_keys.h"
#include "platform/web/page_keys_in_wait.h"

// The page's side of the host: `Module.page`, handed to the module when the page starts
// it (web/js/app.js).
// clang-format off
// Asks for the page's next animation frame, at which the page calls page_show_frame with
// `frame`.
EM_JS(void, page_frame_wanted, (void* frame), { Module.page.frameWanted(frame); });
// Rows `top` to `top + rows - 1` of the screen, four bytes R, G, B, A a pixel.
EM_JS(void, page_present, (const void* rgba, int top, int rows), {
    Module.page.present(HEAPU8.subarray(rgba, rgba + rows * 640 * 4), top, rows);
});
// Returns 1 when the page has a key for the program, 0 when a wait of `timeoutMs` (below
// 0: for ever) is over: on the real clock when that time has passed, on a virtual one when
// the page has made that much time pass. The page calls back from its key handler, and the
// program goes on right there; with a key already there it goes on without stopping.
// `inWait` (0: none) takes keys without ending the wait, through page_keys_in_wait.
EM_JS(int, page_wait_for_key, (double timeoutMs, int realClock, void* inWait), {
    return Asyncify.handleSleep(function(wakeUp) {
        Module.page.waitForKey(timeoutMs, realClock, inWait,
                               function(typed) { wakeUp(typed ? 1 : 0); });
    });
});
// The page's next keyboard event: -1 none, 0 typed text (a paste or a composition, of
// any length: its UTF-8 bytes are put in `*bytes`, and page_take_text copies it), or the
// code of a named key (platform/web/page_keys.h).
EM_JS(int, page_take_key, (int* bytes), {
    const key = Module.page.takeKey();
    if (!key) return -1;
    if (key.text !== undefined) {
        Module.typedText = key.text;
        HEAP32[bytes >> 2] = lengthBytesUTF8(key.text);
        return 0;
    }
    return key.code;
});
// Copies the text of the last event into `text`, `size` bytes with its terminating zero.
EM_JS(void, page_take_text, (char* text, int size), {
    stringToUTF8(Module.typedText, text, size);
    Module.typedText = "";
});
EM_JS(double, page_take_passed_seconds, (), { return Module.page.takePassedSeconds(); });
EM_JS(void, page_beep, (), { Module.page.beep(); });
// Says a UTF-8 text with the browser's Italian voice, cutting off what was being said
// (an empty text only cuts it off), `pace` times as fast as its usual; `on` shows on the
// page whether the voice is on.
EM_JS(void, page_speak, (const char* utf8, double pace),
      { Module.page.speak(UTF8ToString(utf8), pace); });
EM_JS(void, page_show_voice, (int on), { Module.page.showVoice(on !== 0); });
EM_JS(int, page_print, (const void* utf8, int size), {
    return Module.page.print(HEAPU8.slice(utf8, utf8 + size)) ? 1 : 0;
});
// Puts a text the character writes in big letters where a screen reader reads it, whether
// the voice is on or not.
EM_JS(void, page_announce, (const char* utf8), { Module.page.announce(UTF8ToString(utf8)); });
// The words of text row `row` (0 at the top) of the screen, and the line being typed, for
// screen readers: kept as text beside the picture, never read out as they change.
EM_JS(void, page_screen_row, (int row, const char* utf8),
      { Module.page.screenRow(row, UTF8ToString(utf8)); });
EM_JS(void, page_typed_line, (const char* utf8), { Module.page.typedLine(UTF8ToString(utf8)); });
EM_JS(void, page_notice, (const char* utf8), { Module.page.notice(UTF8ToString(utf8)); });
EM_ASYNC_JS(void, page_wait_for_restart, (), { await Module.page.showEnd(); });
// clang-format on

namespace dumo::platform {

namespace {

// The screen's text cells, 8x8 pixels each.
constexpr std::size_t kCellsAcross = kScreenWidth / 8;
constexpr std::size_t kCellRows = kScreenHeight / 8;

std::optional<Key> namedKey(int code) {
    const int function = code - kFunctionKeyBase;
    if ((function >= 1 && function <= 10) || function == VoiceSwitch::kKey) {
        return Key::ofFunction(function);
    }
    for (const PageKey& key : kPageKeys) {
        if (key.code == code) return Key::of(key.kind);
    }
    return std::nullopt;
}

class BrowserHost : public WebHost, private PageKeysInWait, private PageFrame {
  public:
    explicit BrowserHost(const WebOptions& options)
        : options_(options),
          voice_(options.voice),
          voiceShown_(options.voice),
          pacer_(options.speed) {
        page_show_voice(voiceShown_);
    }

    void present(const FrameView& frame) override;
    std::optional<Key> nextKey(std::optional<double> timeoutSeconds) override;
    std::optional<Key> peekKey(std::optional<double> timeoutSeconds) override;
    void setKeysInWait(KeysInWait* keys) override { keysInWait_ = keys; }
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
    void waitForRestart(const FrameView& frame) override;

  private:
    KeyInWait takeKeysInWait(int code, char32_t character, double passedSeconds) override;
    // The page's wait for a key, handing it the keys taken in the wait when there is one.
    bool waitForKey(double timeoutMs, bool realClock);
    // Sleeps, handing the page its event loop, until the real time `untilMs`.
    void sleepUntil(double untilMs);
    // Stops a host call that waits or sleeps from running inside takeKeysInWait, where the
    // program is asleep already.
    void mustBeAwake() const;
    // Moves what the page has gathered (keys, time passed) into the host, when it may have
    // gathered anything.
    void pump();
    // Hands the page its event loop for `wait` (a wait for a key, a sleep) and returns
    // what it returns. The page gathers keys and time only then, since it runs one thing at
    // a time: in between, pump() need not ask it, which saves the answer's drawing two
    // calls into the page at every step.
    template <class Wait>
    auto yieldToPage(const Wait& wait) {
        const auto result = wait();
        pageMayHaveNews_ = true;
        return result;
    }
    // Asks the page for its next frame when a screen was presented since the last one and
    // no frame is asked for yet: the page takes the screen then (showFrame).
    void askForFrame();
    void showFrame() override;
    // Gives the page the screen last presented, when it changed.
    void show();
    // Takes row `y` of `frame` into the page's picture: the pixels that differ from it, or
    // `all`; whether any did.
    bool takeRow(const FrameView& frame, std::size_t y, bool all);
    // Gives the page the rows of the screen's words that changed, and the typed line.
    void showText(const FrameView& frame);
    // Whether the program waits on a clock of its own rather than the real one.
    bool virtualClock() const { return options_.clock.has_value(); }
    // Presses the key the page's code `code` names, if it names one.
    void pressNamedKey(int code);
    // Says a text with the browser's voice at the rate asked for (an empty one only cuts it
    // off), first showing on the page that the voice has come on or gone off.
    void say(const std::string& utf8Text);

    WebOptions options_;
    KeyQueue keys_;
    std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(kScreenWidth * kScreenHeight);
    std::array<std::uint32_t, 16> rgb_{};
    std::array<std::uint32_t, 16> rgbaOf_{};  // the colours as the canvas takes them
    std::vector<std::uint32_t> rgba_ = std::vector<std::uint32_t>(kScreenWidth * kScreenHeight);
    std::optional<FrameView> frame_;  // presented and not yet shown
    bool frameAsked_ = false;         // a frame asked for and not yet come
    int changedTop_ = 0;              // the rows that changed in the frames since then
    int changedBottom_ = -1;
    bool shown_ = false;
    // The screen's text cells as the page has them, and the typed line: presented, shown.
    std::vector<unsigned char> textShown_ = std::vector<unsigned char>(kCellRows * kCellsAcross);
    std::string typed_, typedShown_;
    double elapsed_ = 0;  // seconds of the virtual clock since its start
    int beeps_ = 0;
    VoiceSwitch voice_;
    bool voiceShown_;  // whether the page shows the voice on
    Pacer pacer_;
    KeysInWait* keysInWait_ = nullptr;
    bool takingKeysInWait_ = false;
    std::optional<double> catchUpMs_;  // drawing done in the wait that real time must catch up with
    // Whether the page may have gathered keys or time since the last pump().
    bool pageMayHaveNews_ = true;
};

// The screen goes to the page only at the page's next animation frame, asked for when the
// program waits or sleeps: in between, the page's event loop would not let it be seen, and
// a frame comes only while the program waits or sleeps. Every wait and every sleep follows
// a present() of the screen as it stands, so the view is still valid then.
void BrowserHost::present(const FrameView& frame) {
    pump();
    if (!frame_) {
        changedTop_ = kScreenHeight;
        changedBottom_ = -1;
    }
    changedTop_ = std::min(changedTop_, frame.changedTop);
    changedBottom_ = std::max(changedBottom_, frame.changedBottom);
    frame_ = frame;
    // The view of the typed line lasts only until the next drawing; the page gets it later.
    if (frame.typed != typed_) typed_.assign(frame.typed);
}

void BrowserHost::showText(const FrameView& frame) {
    if (frame.text.size() == textShown_.size()) {
        for (std::size_t row = 0; row < kCellRows; ++row) {
            const auto cells = frame.text.subspan(row * kCellsAcross, kCellsAcross);
            const auto shown = textShown_.begin() + static_cast<std::ptrdiff_t>(row * kCellsAcross);
            if (std::equal(cells.begin(), cells.end(), shown)) continue;
            std::copy(cells.begin(), cells.end(), shown);
            page_screen_row(static_cast<int>(row), textRowWords(cells, frame.characters).c_str());
        }
    }
    if (typed_ != typedShown_) {
        typedShown_ = typed_;
        page_typed_line(cp437ToUtf8(typed_, frame.characters).c_str());
    }
}

void BrowserHost::askForFrame() {
    if (!frame_ || frameAsked_) return;
    frameAsked_ = true;
    page_frame_wanted(static_cast<PageFrame*>(this));
}

void BrowserHost::showFrame() {
    frameAsked_ = false;
    show();
}

void BrowserHost::show() {
    if (!frame_) return;
    const FrameView frame = *frame_;
    frame_.reset();
    showText(frame);
    // A change of colours changes every pixel on the page. Otherwise only the rows the
    // display drew on are looked at, only their pixels that differ from the page's are
    // converted, and only the rows from the first to the last that differ go to the page.
    const bool all = !shown_ || frame.rgb != rgb_;
    if (all) {
        rgb_ = frame.rgb;
        shown_ = true;
        // Bytes R, G, B, A in memory order, as the canvas takes them.
        for (std::size_t a = 0; a < rgbaOf_.size(); ++a) {
            const std::uint32_t c = rgb_[a];
            rgbaOf_[a] = 0xFF000000u | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
        }
    }
    const int top = all ? 0 : std::max(changedTop_, 0);
    const int bottom = all ? kScreenHeight - 1 : std::min(changedBottom_, kScreenHeight - 1);
    int first = kScreenHeight, last = -1;
    for (int y = top; y <= bottom; ++y) {
        if (!takeRow(frame, static_cast<std::size_t>(y), all)) continue;
        first = std::min(first, y);
        last = y;
    }
    if (first > last) return;
    page_present(rgba_.data() + static_cast<std::size_t>(first * kScreenWidth), first,
                 last + 1 - first);
}

bool BrowserHost::takeRow(const FrameView& frame, std::size_t y, bool all) {
    const std::uint8_t* next = frame.pixels.data() + y * kScreenWidth;
    std::uint8_t* shown = pixels_.data() + y * kScreenWidth;
    std::uint32_t* out = rgba_.data() + y * kScreenWidth;
    bool changed = false;
    // Eight pixels at a time: a row of text changes a cell or two of its eighty.
    for (std::size_t x = 0; x < kScreenWidth; x += 8) {
        std::uint64_t now = 0, before = 0;
        std::memcpy(&now, next + x, 8);
        std::memcpy(&before, shown + x, 8);
        if (now == before && !all) continue;
        changed = true;
        std::memcpy(shown + x, &now, 8);
        for (std::size_t i = x; i < x + 8; ++i) out[i] = rgbaOf_[next[i] & 15];
    }
    return changed;
}

std::optional<Key> BrowserHost::nextKey(std::optional<double> timeoutSeconds) {
    const auto key = peekKey(timeoutSeconds);
    if (key) keys_.take();
    return key;
}

std::optional<Key> BrowserHost::peekKey(std::optional<double> timeoutSeconds) {
    mustBeAwake();
    pump();
    if (!keys_.empty()) return keys_.peek();
    if (timeoutSeconds && *timeoutSeconds <= 0) return std::nullopt;
    askForFrame();
    if (virtualClock()) {
        // As in a scripted run: a timed wait ends when the page has made its time pass.
        for (;;) {
            const bool typed = waitForKey(timeoutSeconds ? *timeoutSeconds * 1000 : -1, false);
            pump();
            if (!keys_.empty()) return keys_.peek();
            if (!typed) return std::nullopt;
        }
    }
    const double until = timeoutSeconds ? emscripten_get_now() + *timeoutSeconds * 1000 : 0;
    for (;;) {
        const double left = timeoutSeconds ? until - emscripten_get_now() : -1;
        if (timeoutSeconds && left <= 0) return std::nullopt;
        waitForKey(left, true);
        pump();
        if (!keys_.empty()) return keys_.peek();
    }
}

void BrowserHost::discardKeys() {
    pump();
    keys_.clear();
}

std::optional<int> BrowserHost::takeFunctionKey() {
    return keys_.takeFunctionKey();
}

DateTime BrowserHost::now() {
    pump();
    if (virtualClock()) return advancedBy(*options_.clock, elapsed_);
    return localNow();
}

bool BrowserHost::waitForKey(double timeoutMs, bool realClock) {
    const bool typed = yieldToPage([&] {
        return page_wait_for_key(timeoutMs, realClock ? 1 : 0,
                                 keysInWait_ ? static_cast<PageKeysInWait*>(this) : nullptr);
    });
    // The drawing of keys taken in the wait is caught up with here, where the program may sleep.
    if (catchUpMs_) {
        const double untilMs = *catchUpMs_;
        catchUpMs_.reset();
        sleepUntil(untilMs);
    }
    return typed;
}

// Called by the page while the program sleeps in waitForKey: the keys the wait takes are
// handled right here, and the program sleeps on. The key and the time passed come as
// arguments, not through the page's inbox: the page has gathered nothing else, so the key
// asks the page for nothing.
KeyInWait BrowserHost::takeKeysInWait(int code, char32_t character, double passedSeconds) {
    elapsed_ += passedSeconds;
    // A guard: the page hands keys only to a wait that takes them, and never from inside one.
    if (!keysInWait_ || takingKeysInWait_) return KeyInWait::Refused;
    if (code == 0) {
        if (const auto key = keyOfCharacter(character)) {
            keys_.push(*key);
        } else {
            beep();  // no code page 437 form
        }
    } else {
        pressNamedKey(code);
    }
    // No guard object resets the flag: nothing the wait takes throws (it takes neither
    // Enter nor a function key, and no function key is served while a line is read).
    takingKeysInWait_ = true;
    while (!keys_.empty() && !catchUpMs_ && keysInWait_->takes(*keys_.peek())) {
        keysInWait_->take(*keys_.take());
    }
    takingKeysInWait_ = false;
    if (catchUpMs_ || !keys_.empty()) return KeyInWait::Queued;
    askForFrame();
    return KeyInWait::Taken;
}

void BrowserHost::mustBeAwake() const {
    // The program's stack is unwound in its wait: a second sleep would wreck it.
    if (takingKeysInWait_) __builtin_trap();
}

// Sleeps, handing the page its event loop, until real time has caught up with the
// drawing; inside takeKeysInWait the program sleeps it once woken.
void BrowserHost::pace(double cost) {
    pump();
    if (virtualClock()) elapsed_ += cost;
    const auto caughtUp = pacer_.catchUpTime(cost, [] { return emscripten_get_now() / 1000; });
    if (!caughtUp) return;
    const double untilMs = *caughtUp * 1000;
    if (takingKeysInWait_) {
        if (untilMs > emscripten_get_now()) catchUpMs_ = untilMs;
        return;
    }
    sleepUntil(untilMs);
}

void BrowserHost::sleepUntil(double untilMs) {
    askForFrame();
    for (double left = untilMs - emscripten_get_now(); left > 0;
         left = untilMs - emscripten_get_now()) {
        yieldToPage([&] {
            emscripten_sleep(static_cast<unsigned>(std::ceil(left)));
            return true;
        });
    }
    pump();
}

void BrowserHost::beep() {
    ++beeps_;
    page_beep();
}

PrintResult BrowserHost::print(const std::string& utf8Text) {
    if (page_print(utf8Text.data(), static_cast<int>(utf8Text.size()))) return {true, {}};
    return notPrinted(kPrintFileNotice);
}

std::optional<TextFile> BrowserHost::openTextFile(const std::string& name) {
    const auto bytes = helpText(name);
    if (!bytes) return std::nullopt;
    return TextFile{std::string(*bytes)};
}

void BrowserHost::speak(const std::string& utf8Text) {
    if (!utf8Text.empty()) page_announce(utf8Text.c_str());
    if (voice_.keep(utf8Text)) say(utf8Text);
}

void BrowserHost::pressNamedKey(int code) {
    if (const auto key = namedKey(code)) {
        pressKey(*key, keys_, voice_, [this](const std::string& text) { say(text); });
    }
}

void BrowserHost::say(const std::string& utf8Text) {
    if (voiceShown_ != voice_.on()) page_show_voice(voiceShown_ = voice_.on());
    page_speak(utf8Text.c_str(), static_cast<double>(options_.voiceRate) / kVoiceWordsPerMinute);
}

void BrowserHost::waitForRestart(const FrameView& frame) {
    mustBeAwake();
    present(frame);
    askForFrame();
    yieldToPage([] {
        page_wait_for_restart();
        return true;
    });
    pump();
    keys_.clear();
}

void BrowserHost::pump() {
    // A key the page hands to the wait comes with all it had gathered (takeKeysInWait).
    if (!pageMayHaveNews_) return;
    pageMayHaveNews_ = false;
    int bytes = 0;
    for (int code; (code = page_take_key(&bytes)) >= 0;) {
        if (code == 0) {
            std::string text(static_cast<std::size_t>(bytes) + 1, '\0');
            page_take_text(text.data(), bytes + 1);
            text.resize(static_cast<std::size_t>(bytes));
            for (int refused = keys_.pushText(text); refused > 0; --refused) beep();
        } else {
            pressNamedKey(code);
        }
    }
    elapsed_ += page_take_passed_seconds();
}

}  // namespace

std::unique_ptr<WebHost> openWebHost(const WebOptions& options) {
    return std::make_unique<BrowserHost>(options);
}

void showPageNotice(const std::string& utf8Text) {
    page_notice(utf8Text.c_str());
}

}  // namespace dumo::platform
