// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard of the page: real keys, the on-screen function keys and the text field
// that brings up the keyboard of tablets and phones. Each key reaches the program as
// { text } (what a key typed, UTF-8 decoded by the program) or { code } (a named key).
//
// While the program runs the function keys, Backspace and the editing keys do only what
// the program makes of them: F1 (help), F3 (find), F5 (reload), F6 (address bar), F12
// (the voice) and Backspace never reach the browser. Tab and Shift+Tab stay the page's:
// they move the focus, and the program uses neither.
import { DumoKeyTable } from "./key_table.js";
import { DumoFrame } from "./next_frame.js";

export const DumoKeys = (function () {
  // The program's own codes and names (js/key_table.js, written from the program's
  // tables at build time).
  const {
    codes: CODES,
    otherCode: OTHER_CODE,
    functionBase: FUNCTION_BASE,
    voiceKey: VOICE_KEY,
  } = DumoKeyTable;

  function functionNumber(key) {
    const match = /^F([0-9]+)$/.exec(key);
    return match ? Number(match[1]) : 0;
  }

  function isOneCharacter(text) {
    return text.length === 1 || Array.from(text).length === 1;
  }

  // A text still being composed that shows a dead key's mark on its own (´ ` ^ ¨ ~ and
  // combining marks) waits for the letter that completes it.
  function awaitsCompletion(text) {
    return /[\p{Sk}\p{M}]/u.test(text);
  }

  // What a key pressed on the keyboard is to the program: { code } or { text }, with
  // `once` where a held key must not repeat it; null where the key stays the browser's
  // (its shortcuts, Tab and Shift+Tab, which move the focus).
  // `name` is e.key: a character typed is one, any named key longer.
  function keyFor(e, name) {
    if (name.length > 1) {
      const n = functionNumber(name);
      if ((n >= 1 && n <= 10) || n === VOICE_KEY) return { code: FUNCTION_BASE + n, once: true };
      const code = CODES[name];
      if (code !== undefined) return { code, once: code === OTHER_CODE };
    }
    const altGr = e.ctrlKey && e.altKey;
    if ((e.ctrlKey || e.metaKey) && !altGr) return null;
    return isOneCharacter(name) ? { text: name } : null;
  }

  // On a control of the page, Enter and Space press it and Esc goes back to typing.
  function onControl(e, field) {
    const control =
      e.target !== field && e.target instanceof Element && e.target.closest("button, a");
    if (!control) return false;
    if (e.key === "Escape") {
      e.preventDefault();
      field.focus({ preventScroll: true });
    }
    return e.key === "Escape" || e.key === "Enter" || e.key === " ";
  }

  function listenToKeyboard(page, field) {
    window.addEventListener("keydown", (e) => {
      if (e.isComposing || e.keyCode === 229) return; // the text field's composition
      if (onControl(e, field)) return;
      const name = e.key;
      if (name === "F11" || (name === "Enter" && e.altKey)) {
        e.preventDefault();
        if (!e.repeat) page.toggleFullscreen();
        return;
      }
      if (!page.running()) return;
      const key = keyFor(e, name);
      if (!key) return;
      e.preventDefault();
      if (key.once && e.repeat) return;
      page.deliver(key.text !== undefined ? { text: key.text } : { code: key.code });
    });
  }

  // Tablets and phones type through the field, often composing a word at a time: the
  // letters go to the program as they appear, and corrections as Backspace. The field
  // holds the line the program is reading, as the program has it (`showLine`), so that a
  // screen reader reads it there; its caret stays at the end, where a soft keyboard types.
  function listenToField(page, field) {
    // What of the field's text the program has been given.
    let sent = "";
    // The program's line, shown in the field once no composition is going on.
    let line = "";
    let composing = false;

    // Gives the program what the field's text adds to or takes from `sent`; while a word is
    // still being composed, a dead key's mark waits for its letter.
    function deliverDifference(text, whileComposing) {
      let common = 0;
      while (common < sent.length && common < text.length && sent[common] === text[common]) {
        ++common;
      }
      const added = text.slice(common);
      if (whileComposing && awaitsCompletion(added)) return;
      const erased = sent.length - common;
      sent = text; // first: the program may answer with its line before the calls return
      for (let i = 0; i < erased; ++i) page.deliver({ code: CODES.Backspace });
      if (added) page.deliver({ text: added });
    }

    function setField() {
      if (composing) return;
      if (field.value !== line) field.value = line; // a new value puts the caret at its end
      sent = line;
    }

    // The field takes a new value with the next frame: set while the browser was still
    // handling the key, it made every key cost about a millisecond more.
    function showLine() {
      if (composing) return;
      if (field.value === line) {
        sent = line;
      } else {
        DumoFrame.onNext(setField);
      }
    }

    field.addEventListener("compositionstart", () => {
      composing = true;
    });
    field.addEventListener("input", (e) => {
      deliverDifference(field.value, e.isComposing);
      if (!e.isComposing) showLine();
    });
    field.addEventListener("compositionend", () => {
      composing = false;
      deliverDifference(field.value, false);
      showLine();
    });
    return (text) => {
      line = text;
      showLine();
    };
  }

  // A key of the page that sends `code` to the program and gives the keys back to the
  // field. It shows its name, and a word of what it does where it has one; what it shows is
  // also its name for a screen reader (which then reads the title as its description), so
  // a user who says or sees "F1 Tasti" finds the key by those words.
  function keyButton(page, focusField, code, name, word, title) {
    const button = document.createElement("button");
    button.type = "button";
    button.title = title;
    const label = document.createElement("span");
    label.className = "key-name";
    label.textContent = name;
    button.appendChild(label);
    if (word) {
      const what = document.createElement("span");
      what.className = "key-word";
      what.textContent = word;
      button.appendChild(what);
    }
    button.addEventListener("click", () => {
      if (page.running()) page.deliver({ code });
      focusField();
    });
    return button;
  }

  // `page.deliver(key)`: a key for the program; `page.running()`: whether the program
  // still runs; `page.toggleFullscreen()`.
  function attach(page, field, stage, keyRow, voiceButton) {
    const focusField = () => field.focus({ preventScroll: true });
    listenToKeyboard(page, field);
    const showLine = listenToField(page, field);
    stage.addEventListener("click", focusField);
    DumoKeyTable.functionKeys.forEach(({ name, word }, i) => {
      const n = i + 1;
      keyRow.appendChild(keyButton(page, focusField, FUNCTION_BASE + n, "F" + n, word, name));
    });
    keyRow.appendChild(keyButton(page, focusField, CODES.Enter, "Invio", "", "Invio"));
    voiceButton.addEventListener("click", () => {
      if (page.running()) page.deliver({ code: FUNCTION_BASE + VOICE_KEY });
      focusField();
    });
    focusField();
    // `showLine(text)`: the line the program is reading, to be read in the field.
    return { focusField, showLine };
  }

  return { attach };
})();
