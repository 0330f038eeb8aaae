// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard of the page: real keys, the on-screen function keys and the text field
// that brings up the keyboard of tablets and phones. Each key reaches the program as
// { text } (what a key typed, UTF-8 decoded by the program) or { code } (a named key).
//
// While the program runs the function keys, Backspace and the editing keys do only what
// the program makes of them: F1 (help), F3 (find), F5 (reload), F6 (address bar), F12
// (the voice) and Backspace never reach the browser.
"use strict";

var DumoKeys = (function () {
  // The codes of the program's host (platform/web/web_host.cpp).
  const CODES = {
    Enter: 1,
    Escape: 2,
    Backspace: 3,
    Delete: 4,
    ArrowLeft: 5,
    ArrowRight: 6,
    Home: 7,
    End: 8,
  };
  // Keys the window delivers as "some other key": they still answer "press a key".
  const OTHER = new Set(["Tab", "ArrowUp", "ArrowDown", "PageUp", "PageDown", "Insert"]);
  const OTHER_CODE = 9;
  const FUNCTION_BASE = 100;
  const VOICE_KEY = 12; // F12: the voice on and off, kept by the host
  // The names of the function keys, from the program's own list of keys (F1).
  const FUNCTION_NAMES = [
    "Visualizza questo schermo",
    "Alcuni obbiettivi del programma",
    "Spunti didattici e metodi",
    "Suggerimenti per un buon dialogo con D.U.M.O.",
    "Istruzioni date da D.U.M.O",
    "Cambio interlocutore",
    "Musiche on/off",
    "Colori",
    "Stampa il dialogo/da capo",
    "Uscita",
  ];

  function functionNumber(key) {
    const match = /^F([0-9]+)$/.exec(key);
    return match ? Number(match[1]) : 0;
  }

  function isOneCharacter(text) {
    return Array.from(text).length === 1;
  }

  // A text still being composed that shows a dead key's mark on its own (´ ` ^ ¨ ~ and
  // combining marks) waits for the letter that completes it.
  function awaitsCompletion(text) {
    return /[\p{Sk}\p{M}]/u.test(text);
  }

  // `page.deliver(key)`: a key for the program; `page.running()`: whether the program
  // still runs; `page.toggleFullscreen()`.
  function attach(page, field, stage, keyRow, voiceButton) {
    // What of the text field's current text has already been delivered.
    let sent = "";

    function deliverDifference(text) {
      let common = 0;
      while (common < sent.length && common < text.length && sent[common] === text[common]) {
        ++common;
      }
      for (let i = common; i < sent.length; ++i) page.deliver({ code: CODES.Backspace });
      const added = text.slice(common);
      if (added) page.deliver({ text: added });
      sent = text;
    }

    function commitField() {
      deliverDifference(field.value);
      field.value = "";
      sent = "";
    }

    window.addEventListener("keydown", (e) => {
      if (e.isComposing || e.keyCode === 229) return; // the text field's composition
      if (e.key === "F11" || (e.key === "Enter" && e.altKey)) {
        e.preventDefault();
        if (!e.repeat) page.toggleFullscreen();
        return;
      }
      if (!page.running()) return;
      const n = functionNumber(e.key);
      if ((n >= 1 && n <= 10) || n === VOICE_KEY) {
        e.preventDefault();
        if (!e.repeat) page.deliver({ code: FUNCTION_BASE + n });
        return;
      }
      if (e.key in CODES) {
        e.preventDefault();
        page.deliver({ code: CODES[e.key] });
        return;
      }
      if (OTHER.has(e.key)) {
        e.preventDefault();
        if (!e.repeat) page.deliver({ code: OTHER_CODE });
        return;
      }
      const altGr = e.ctrlKey && e.altKey;
      if ((e.ctrlKey || e.metaKey) && !altGr) return; // the browser's shortcuts
      if (isOneCharacter(e.key)) {
        e.preventDefault();
        page.deliver({ text: e.key });
      }
    });

    // Tablets and phones type through the field, often composing a word at a time: the
    // letters go to the program as they appear, and corrections as Backspace.
    field.addEventListener("input", (e) => {
      if (!e.isComposing) {
        commitField();
      } else if (!awaitsCompletion(field.value)) {
        deliverDifference(field.value);
      }
    });
    field.addEventListener("compositionend", commitField);

    function focusField() {
      field.focus({ preventScroll: true });
    }
    stage.addEventListener("click", focusField);

    FUNCTION_NAMES.forEach((name, i) => {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = "F" + (i + 1);
      button.title = name;
      button.setAttribute("aria-label", "F" + (i + 1) + ": " + name);
      button.addEventListener("click", () => {
        if (page.running()) page.deliver({ code: FUNCTION_BASE + i + 1 });
        focusField();
      });
      keyRow.appendChild(button);
    });
    const enter = document.createElement("button");
    enter.type = "button";
    enter.textContent = "Invio";
    enter.title = "Invio";
    enter.addEventListener("click", () => {
      if (page.running()) page.deliver({ code: CODES.Enter });
      focusField();
    });
    keyRow.appendChild(enter);
    if (voiceButton) {
      voiceButton.addEventListener("click", () => {
        if (page.running()) page.deliver({ code: FUNCTION_BASE + VOICE_KEY });
        focusField();
      });
    }

    focusField();
    return { focusField };
  }

  return { attach };
})();
