// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page shows of the program goes to the page with the next animation frame, all
// at once: the picture, the screen's words, the typed line, the character's texts for
// screen readers. What a write asks for the next frame while the frame runs runs in the
// same frame: the program's screen, taken at the frame, asks for the writes that put it on
// the page.
//
// Asking the browser for a frame costs the key that asks more than the copies the frame
// makes, and more still while the browser is handling the key. So the first write after a
// quiet spell asks for a frame once the browser has finished with its key, and from then
// on each frame asks for the next one itself, for as long as writes keep coming: the keys
// of a line being typed find a frame already on its way. A second without writes ends it,
// so a page left waiting for a key does no work at all.
export const DumoFrame = (function () {
  const IDLE_FRAMES = 60;
  const waiting = new Set();
  // A frame is on its way.
  let asked = false;
  let flushing = false;
  let idleFrames = 0;

  // Runs now what waits for the next frame (the tests read the page after it).
  function flush() {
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

  // The next frame is asked for before the writes run, so that a write that fails costs
  // only its own frame.
  function frame() {
    if (waiting.size === 0 && ++idleFrames >= IDLE_FRAMES) {
      asked = false;
      return;
    }
    requestAnimationFrame(frame);
    if (waiting.size > 0) {
      idleFrames = 0;
      flush();
    }
  }

  // `write()` runs with the next frame, once however often it is asked for before.
  function onNext(write) {
    waiting.add(write);
    if (asked || flushing) return;
    asked = true;
    idleFrames = 0;
    setTimeout(() => requestAnimationFrame(frame), 0);
  }

  return { onNext, flush };
})();
