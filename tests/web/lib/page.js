// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the page in the browser, driven as the script host drives the program: a
// key only when the program waits for one.
"use strict";

const { PNG } = require("pngjs");

// The DOM key, the code and the Windows key code of the key file's named keys.
const NAMED_KEYS = {
  Enter: { key: "Enter", code: "Enter", windowsVirtualKeyCode: 13, text: "\r" },
  Esc: { key: "Escape", code: "Escape", windowsVirtualKeyCode: 27 },
  Backspace: { key: "Backspace", code: "Backspace", windowsVirtualKeyCode: 8 },
  Delete: { key: "Delete", code: "Delete", windowsVirtualKeyCode: 46 },
  Left: { key: "ArrowLeft", code: "ArrowLeft", windowsVirtualKeyCode: 37 },
  Right: { key: "ArrowRight", code: "ArrowRight", windowsVirtualKeyCode: 39 },
  Home: { key: "Home", code: "Home", windowsVirtualKeyCode: 36 },
  End: { key: "End", code: "End", windowsVirtualKeyCode: 35 },
  Tab: { key: "Tab", code: "Tab", windowsVirtualKeyCode: 9 },
};
for (let n = 1; n <= 12; ++n) {
  NAMED_KEYS["F" + n] = { key: "F" + n, code: "F" + n, windowsVirtualKeyCode: 111 + n };
}

// Where the virtual clock of every run, the page's and the script host's, starts.
const CLOCK = "2026-01-15 09:30:00";

class PageRun {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.typing = "keys"; // or "field": characters through the text field, as tablets do
  }

  // Opens `address` (with ?test=1); unless `settle` is false, returns once the program
  // waits for a key.
  // `beforeLoad`: a function (or its source) run in the page before its own scripts.
  // `viewport`: the page's size, as puppeteer's setViewport takes it (set before the page
  // loads: a change to or from a touch screen later reloads it).
  static async open(
    browser,
    address,
    { downloads, settle = true, beforeLoad, viewport = { width: 1024, height: 700 } } = {},
  ) {
    // The page shows its state as window.dumo only with ?test=1.
    const url = new URL(address);
    url.searchParams.set("test", "1");
    const page = await browser.newPage();
    if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
    const cdp = await page.createCDPSession();
    if (downloads) {
      await cdp.send("Browser.setDownloadBehavior", {
        behavior: "allow",
        downloadPath: downloads,
        eventsEnabled: true,
      });
    }
    const run = new PageRun(page, cdp);
    // An error that escapes the page's code has stopped the program: what waits for it
    // fails at once, naming it, instead of waiting for ever.
    run.stopped = new Promise((_, reject) => {
      page.on("pageerror", (e) => {
        run.errors.push(e.message);
        reject(new Error(`the page stopped with an error: ${e.message ?? e}`));
      });
    });
    run.stopped.catch(() => {});
    page.on("console", (m) => {
      if (m.type() === "error") run.errors.push(m.text());
    });
    run.errors = [];
    await page.setViewport(viewport);
    await page.goto(url.href, { waitUntil: "load" });
    if (settle) await run.settle(0);
    return run;
  }

  state() {
    return this.page.evaluate(() => ({ state: dumo.state, waits: dumo.waits }));
  }

  // Waits until the program waits for a key again (after `waits` waits) or has ended.
  settle(waits) {
    return Promise.race([this.page.evaluate((n) => dumo.whenWaiting(n), waits), this.stopped]);
  }

  async pressNamed(name) {
    const k = NAMED_KEYS[name];
    await this.cdp.send("Input.dispatchKeyEvent", {
      type: "keyDown",
      ...k,
      unmodifiedText: k.text,
    });
    await this.cdp.send("Input.dispatchKeyEvent", {
      type: "keyUp",
      key: k.key,
      code: k.code,
      windowsVirtualKeyCode: k.windowsVirtualKeyCode,
    });
  }

  async typeCharacter(c) {
    if (this.typing === "field") {
      await this.cdp.send("Input.insertText", { text: c });
      return;
    }
    const code = c === " " ? { code: "Space", windowsVirtualKeyCode: 32 } : {};
    await this.cdp.send("Input.dispatchKeyEvent", {
      type: "keyDown",
      key: c,
      text: c,
      unmodifiedText: c,
      ...code,
    });
    await this.cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: c, ...code });
  }

  // Runs the commands; `onShot(name, png)` for each shot. Stops when the program ends.
  async run(commands, onShot) {
    for (const command of commands) {
      const { state, waits } = await this.state();
      if (state === "ended") return;
      if (command.shot !== undefined) {
        await onShot(command.shot, await this.screen());
      } else if (command.wait !== undefined) {
        await this.page.evaluate((s) => dumo.pass(s), command.wait);
        await this.settle(-1);
      } else {
        if (command.character) {
          await this.typeCharacter(command.key);
        } else {
          await this.pressNamed(command.key);
        }
        await this.settle(waits);
      }
    }
  }

  // The program's 640x200 screen as the page holds it (the page puts it on the canvas at
  // the next animation frame; this does not wait for one).
  async screen() {
    const url = await this.page.evaluate(() => {
      dumo.flushScreen();
      return document.getElementById("screen").toDataURL();
    });
    return PNG.sync.read(Buffer.from(url.slice(url.indexOf(",") + 1), "base64"));
  }

  close() {
    return this.page.close();
  }
}

// How many pixels of two 640x200 pictures differ in colour.
function differingPixels(a, b) {
  if (a.width !== b.width || a.height !== b.height) return a.width * a.height;
  let count = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    if (
      a.data[i] !== b.data[i] ||
      a.data[i + 1] !== b.data[i + 1] ||
      a.data[i + 2] !== b.data[i + 2]
    ) {
      ++count;
    }
  }
  return count;
}

// A phone's viewport: twice as many device pixels as CSS pixels, touch, a mobile browser.
function phone(width, height) {
  return { width, height, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
}

module.exports = { PageRun, differingPixels, CLOCK, phone };
