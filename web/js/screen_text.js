// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's words as text, for a screen reader: one paragraph a text row of the
// program's screen, changed only where the screen's words changed (the key list, the help
// texts, the transcript, the questions and notices). It is no live region, so nothing is
// read out as it changes: only the character's big-letter texts (#said) are announced.
// The line being typed is read in the text field itself (keys.js).
import { DumoFrame } from "./next_frame.js";

export const DumoScreenText = (function () {
  const ROWS = 25;

  // `region`: where the rows go.
  function create(region) {
    const rows = [];
    for (let n = 0; n < ROWS; ++n) {
      const row = document.createElement("p");
      row.hidden = true; // an empty row is nothing to read
      region.appendChild(row);
      rows.push(row);
    }
    // Rows changed since the last frame, written all at once with the next one, away from
    // the handling of a key.
    const changed = new Map();

    function write() {
      for (const [row, text] of changed) {
        if (row.textContent === text) continue;
        row.textContent = text;
        row.hidden = text === "";
      }
      changed.clear();
    }

    return {
      row(n, text) {
        const row = rows[n];
        if (!row) return;
        changed.set(row, text);
        DumoFrame.onNext(write);
      },
    };
  }

  return { create };
})();
