// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of SDL's audio driver, made quietly: a driver that finds nothing to talk to
// may print to standard error (ALSA without a card) or make folders in the user's home
// (a sound server's client without its server), so only one that will find its device
// is opened.
#pragma once

#include <string>
#include <vector>

namespace dumo::platform {

// What the machine offers for sound, found without opening anything.
struct SoundSystem {
    bool pipewire = false;    // a PipeWire server answers on its socket
    bool pulseAudio = false;  // a PulseAudio server (or PipeWire's stand-in) answers
    bool soundCard = false;   // ALSA has a playback device
};

SoundSystem lookForSoundSystem();

// The driver to open among those SDL was `built` with: a running sound server, else ALSA
// when there is a card; empty for none (the beep stays silent).
std::string chooseAudioDriver(const SoundSystem& found, const std::vector<std::string>& built);

}  // namespace dumo::platform
