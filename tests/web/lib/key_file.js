// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Key files as the script host reads them (see the README): one command a line.
"use strict";

const NAMED = new Set(["Enter", "Esc", "Backspace", "Delete", "Left", "Right", "Home", "End"]);

// The commands of a key file: { key: "x" } (one character), { key: "Enter" } (a named
// key, F1..F10 or F12), { wait: seconds }, { shot: name }.
function parseKeyFile(text) {
  const commands = [];
  text.split("\n").forEach((raw, index) => {
    const line = raw.replace(/\r$/, "");
    if (line === "" || line.startsWith("#")) return;
    const blank = line.indexOf(" ");
    const command = blank < 0 ? line : line.slice(0, blank);
    const argument = blank < 0 ? "" : line.slice(blank + 1);
    const fail = (why) => {
      throw new Error(`line ${index + 1}: ${why}`);
    };
    if (command === "line" || command === "type") {
      for (const c of argument) commands.push({ key: c, character: true });
      if (command === "line") commands.push({ key: "Enter" });
    } else if (command === "key") {
      if (Array.from(argument).length === 1) {
        commands.push({ key: argument, character: true });
      } else if (NAMED.has(argument) || /^F([1-9]|1[02])$/.test(argument)) {
        commands.push({ key: argument });
      } else {
        fail(`unknown key "${argument}"`);
      }
    } else if (command === "wait") {
      const seconds = Number(argument);
      if (argument.trim() === "" || !Number.isFinite(seconds) || seconds < 0) {
        fail("wait needs a number of seconds");
      }
      commands.push({ wait: seconds });
    } else if (command === "at") {
      fail("keys at a virtual time are for the script host only");
    } else if (command === "shot") {
      commands.push({ shot: argument });
    } else {
      fail(`unknown command "${command}"`);
    }
  });
  return commands;
}

module.exports = { parseKeyFile };
