// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the page in headless Chromium for docs/: the title, a reply, the colours.
// Usage: node shoot_docs.js PAGE-DIR DOCS-DIR
"use strict";

const path = require("path");
const { launch } = require("./lib/browser");
const { parseKeyFile } = require("./lib/key_file");
const { CLOCK, PageRun } = require("./lib/page");
const { serve } = require("./lib/server");

const SHOTS = [
  ["web-title", ""],
  ["web-reply", "key x\nkey g\nline il mio amico Luca\n"],
  ["web-colours", "key x\nkey g\nkey F8\nline la mia casa\nkey s\nline il mio cane\n"],
];

(async () => {
  const [pageDir, docs] = process.argv.slice(2);
  const server = await serve(pageDir);
  const browser = await launch();
  for (const [name, keys] of SHOTS) {
    const run = await PageRun.open(browser,
      `${server.url}index.html?speed=0&clock=${encodeURIComponent(CLOCK)}`);
    await run.page.setViewport({ width: 960, height: 640 });
    await run.run(parseKeyFile(keys));
    await new Promise((r) => setTimeout(r, 100)); // a frame for the picture
    await run.page.screenshot({ path: path.join(docs, name + ".png") });
    await run.close();
  }
  await browser.close();
  await server.close();
})();
