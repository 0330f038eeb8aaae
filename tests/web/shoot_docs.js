// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the page in headless Chromium for docs/: the title, a reply, the colours, and
// a reply on phones (upright, on its side, with the soft keyboard up: a page 300 px tall).
// Prints, for each page size of phones, tablets and desktops, the picture's CSS size, its
// share of the page and the smallest control.
// Usage: node shoot_docs.js PAGE-DIR DOCS-DIR
"use strict";

const path = require("path");
const { launch } = require("./lib/browser");
const { parseKeyFile } = require("./lib/key_file");
const { CLOCK, PageRun, phone } = require("./lib/page");
const { serve } = require("./lib/server");

const DESKTOP = { width: 960, height: 640 };
const REPLY = "key x\nkey g\nline il mio amico Luca\n";
const SHOTS = [
  ["web-title", "", DESKTOP],
  ["web-reply", REPLY, DESKTOP],
  ["web-colours", "key x\nkey g\nkey F8\nline la mia casa\nkey s\nline il mio cane\n", DESKTOP],
  ["web-phone-upright", REPLY, phone(360, 640)],
  ["web-phone-side", REPLY, phone(640, 360)],
  ["web-phone-keyboard", REPLY + "type il mio ca\n", phone(360, 300)],
];
const SIZES = [
  [360, 640, 1],
  [360, 640, 2],
  [375, 667, 2],
  [640, 360, 2],
  [360, 300, 2],
  [640, 200, 2],
  [768, 1024, 2],
  [1024, 600, 1],
  [1366, 768, 1],
  [1920, 1080, 1],
];

// In the page: the picture's CSS size, its share of the page, the smallest visible control.
function measure() {
  const view = document.getElementById("view").getBoundingClientRect();
  const controls = [...document.querySelectorAll("button, a")]
    .map((e) => e.getBoundingClientRect())
    .filter((r) => r.width > 0 && r.height > 0);
  const smallest = controls.reduce((a, r) => (r.width * r.height < a.width * a.height ? r : a));
  const share = (view.width * view.height) / (innerWidth * innerHeight);
  return (
    `${Math.round(view.width)}x${Math.round(view.height)}, ${Math.round(share * 100)}%, ` +
    `smallest control ${Math.round(smallest.width)}x${Math.round(smallest.height)}`
  );
}

(async () => {
  const [pageDir, docs] = process.argv.slice(2);
  const server = await serve(pageDir);
  const browser = await launch();
  const url = `${server.url}index.html?speed=0&clock=${encodeURIComponent(CLOCK)}`;
  for (const [width, height, ratio] of SIZES) {
    const touch = width < 1024;
    const viewport = { width, height, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch };
    const run = await PageRun.open(browser, url, { viewport });
    await new Promise((r) => setTimeout(r, 100));
    console.log(
      `${width}x${height} DPR ${ratio}${touch ? " touch" : ""}: ${await run.page.evaluate(measure)}`,
    );
    await run.close();
  }
  for (const [name, keys, viewport] of SHOTS) {
    const run = await PageRun.open(browser, url, { viewport });
    await run.run(parseKeyFile(keys));
    await new Promise((r) => setTimeout(r, 100)); // a frame for the picture
    await run.page.screenshot({ path: path.join(docs, name + ".png") });
    await run.close();
  }
  await browser.close();
  await server.close();
})();
