// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page shows of the program goes to the page with the next animation frame, all
// at once: the picture, the screen's words, the typed line, the character's texts for
// screen readers. The frame is asked for once the browser has finished handling the key,
// since asking for it while the key is being handled costs that key more than the copies
// it makes; a frame is asked for only when something waits for one. What a write asks for
// the next frame while the frame runs runs in the same frame: the program's screen, taken
// at the frame, asks for the writes that put it on the page.
export const DumoFrame = (function () {
  const waiting = new Set();
  let asked = false;
  let flushing = false;

  // Runs now what waits for the next frame (the tests read the page after it).
  function flush() {
    asked = false;
    flushing = true;
    try {
      while (waiting.size > 0) {
        const work = [...waiting];
        waiting.clear();
        for (const write of work) write();
      }
    } finally {
      flushing = false;
    }
  }

  // `write()` runs with the next frame, once however often it is asked for before.
  function onNext(write) {
    waiting.add(write);
    if (asked || flushing) return;
    asked = true;
    setTimeout(() => requestAnimationFrame(() => asked && flush()), 0);
  }

  return { onNext, flush };
})();
