// The window's beep through SDL's audio queue; silent when no sound device opens.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace dumo::platform {

inline constexpr int kBeepHertz = 800;
inline constexpr double kBeepSeconds = 0.25;
inline constexpr double kBeepFadeSeconds = 0.01;

// The beep as mono 16-bit samples: a sine faded in and out so it starts and stops
// without a click.
std::vector<std::int16_t> beepTone(int sampleRate);

class Beeper {
  public:
    Beeper() = default;
    Beeper(const Beeper&) = delete;
    Beeper& operator=(const Beeper&) = delete;
    ~Beeper();

    // Queues one beep; the device is opened at the first one.
    void beep();
    // Whether a sound device opened (known after the first beep).
    bool hasDevice() const { return device_ != 0; }

  private:
    void open();

    bool tried_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::vector<std::int16_t> tone_;
};

}  // namespace dumo::platform
