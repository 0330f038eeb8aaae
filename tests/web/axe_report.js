// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What axe-core finds on a build of the page at each moment the browser tests look at, on a
// desktop and a phone: one row a moment, with each rule's impact and how many elements fail
// it. Reads any build of the page, an older one too, so that two builds can be compared.
// Usage: node axe_report.js PAGE-DIR
"use strict";

const { launch } = require("./lib/browser");
const { parseKeyFile } = require("./lib/key_file");
const { CLOCK, PageRun } = require("./lib/page");
const { serve } = require("./lib/server");
const { MOMENTS, VIEWPORTS, axeViolations } = require("./lib/axe");

(async () => {
  const server = await serve(require("path").resolve(process.argv[2]));
  const browser = await launch();
  const url = `${server.url}index.html?speed=0&clock=${encodeURIComponent(CLOCK)}`;
  console.log("| device | moment | violations | elements | rules |");
  console.log("|---|---|---|---|---|");
  for (const [device, viewport] of VIEWPORTS) {
    const run = await PageRun.open(browser, url, { viewport });
    for (const [moment, keys] of MOMENTS) {
      await run.run(parseKeyFile(keys));
      const found = await axeViolations(run.page);
      const elements = found.reduce((sum, v) => sum + v.targets.length, 0);
      const rules = found.map((v) => `${v.id} (${v.impact}, ${v.targets.length})`).join(", ");
      console.log(`| ${device} | ${moment} | ${found.length} | ${elements} | ${rules || "–"} |`);
    }
    await run.close();
  }
  await browser.close();
  await server.close();
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
