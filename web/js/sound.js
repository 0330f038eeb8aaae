// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The beep: 800 Hz for a quarter of a second, faded in and out so it does not click.
// Browsers start sound only after the user has done something on the page, so the audio
// starts at the first key or touch; a beep before that is silent, with no error.
export const DumoSound = (function () {
  const HERTZ = 800;
  const SECONDS = 0.25;
  const FADE = 0.01;
  let context = null;
  // Whether the context runs, as its statechange events tell: every key asks, and the
  // context's own state costs a call into the browser each time.
  let running = false;

  function unlock() {
    if (running) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      if (!context) {
        context = new Context();
        context.onstatechange = () => {
          running = context !== null && context.state === "running";
        };
      }
      running = context.state === "running";
      if (context.state === "suspended") context.resume().catch(() => {});
    } catch {
      context = null;
      running = false;
    }
  }

  function beep() {
    if (!running) return;
    const start = context.currentTime;
    const tone = context.createOscillator();
    const volume = context.createGain();
    tone.frequency.value = HERTZ;
    volume.gain.setValueAtTime(0, start);
    volume.gain.linearRampToValueAtTime(0.3, start + FADE);
    volume.gain.setValueAtTime(0.3, start + SECONDS - FADE);
    volume.gain.linearRampToValueAtTime(0, start + SECONDS);
    tone.connect(volume).connect(context.destination);
    tone.start(start);
    tone.stop(start + SECONDS);
  }

  return { unlock, beep };
})();

// The voice: the page's speech synthesis with an Italian voice, when the browser has one;
// silent without one. The same friendly robot as the window's: a little higher and slower
// than a grown-up talks.
export const DumoVoice = (function () {
  const RATE = 0.85;
  const PITCH = 1.4;

  function italian() {
    if (!window.speechSynthesis) return null;
    return window.speechSynthesis.getVoices().find((v) => /^it([-_]|$)/i.test(v.lang)) || null;
  }

  // Cuts off what is being said and starts `text` (an empty one only cuts off), `pace`
  // times as fast as usual (?rate= over the window's usual words a minute).
  function speak(text, pace) {
    const synthesis = window.speechSynthesis;
    if (!synthesis) return;
    synthesis.cancel();
    const voice = italian();
    if (!text || !voice || !window.SpeechSynthesisUtterance) return;
    const utterance = new SpeechSynthesisUtterance(text);
    utterance.voice = voice;
    utterance.lang = voice.lang;
    utterance.rate = RATE * (pace || 1);
    utterance.pitch = PITCH;
    synthesis.speak(utterance);
  }

  // Whether the browser surely has no Italian voice: no speech at all, or a list of voices
  // with none Italian (the list comes a moment after the page loads).
  function lacksItalian() {
    return !window.speechSynthesis || (window.speechSynthesis.getVoices().length > 0 && !italian());
  }

  // Browsers list their voices a moment after the page loads.
  if (window.speechSynthesis) window.speechSynthesis.getVoices();

  return { speak, lacksItalian };
})();
