// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's words as text, for a screen reader: one paragraph a text row of the
// program's screen, changed only where the screen's words changed (the key list, the help
// texts, the transcript, the questions and notices), and the line being typed, which the
// text field gives as its description. Neither is a live region, so nothing is read out
// on every key: only the character's big-letter texts (#said) are announced.
export const DumoScreenText = (function () {
  const ROWS = 25;

  // `region`: where the rows go; `typedLine`: the element the field is described by.
  function create(region, typedLine) {
    const rows = [];
    for (let n = 0; n < ROWS; ++n) {
      const row = document.createElement("p");
      row.hidden = true; // an empty row is nothing to read
      region.appendChild(row);
      rows.push(row);
    }
    return {
      row(n, text) {
        const row = rows[n];
        if (!row || row.textContent === text) return;
        row.textContent = text;
        row.hidden = text === "";
      },
      typed(text) {
        if (typedLine.textContent !== text) typedLine.textContent = text;
      },
    };
  }

  return { create };
})();
