// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// axe-core, as tests/web/package-lock.json pins it, run on a page as it is: its rules on
// names, roles, contrast, landmarks and the like, and the size of every control.
"use strict";

const fs = require("fs");
const { phone } = require("./page");

const source = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

// The rules axe runs unless told otherwise, and the size of what a finger or a mouse
// presses (WCAG 2.2's target size), which it leaves out by default.
const OPTIONS = { rules: { "target-size": { enabled: true } }, resultTypes: ["violations"] };

// What axe finds wrong on `page` now: one entry a rule, with the elements it fails on.
async function axeViolations(page) {
  if (await page.evaluate(() => typeof window.axe === "undefined")) await page.evaluate(source);
  return page.evaluate(async (options) => {
    // The screen's words reach the page with the next frame: look at the latest ones. (An
    // older build, as axe_report.js may look at, has no such step.)
    if (window.dumo && window.dumo.flushScreen) window.dumo.flushScreen();
    const { violations } = await window.axe.run(document, options);
    return violations.map((v) => ({
      id: v.id,
      impact: v.impact,
      targets: v.nodes.map((n) => n.target.join(" ")),
    }));
  }, OPTIONS);
}

// One line a violation: "rule (impact): target, target".
function describe(violations) {
  return violations.map((v) => `${v.id} (${v.impact}): ${v.targets.join(", ")}`).join("; ");
}

// The moments of a dialogue axe looks at, each reached from the one before by its keys: the
// title, a reply, the key list (F1), a help text (F2), printing (F9, with the bar offering
// the file) and the end.
const MOMENTS = [
  ["the title", ""],
  ["a reply", "key x\nkey g\nline il gatto\n"],
  ["F1", "key F1\nline il cane\n"],
  ["F2", "key x\nkey F2\nline x\n"],
  ["F9", "key x\nline la mia scuola\nkey F9\nline x\nkey s\n"],
  ["the end", "key n\nkey n\nline ARRIVEDERCI\n"],
];

// A desktop's page and a phone's, upright.
const VIEWPORTS = [
  ["desktop", { width: 1024, height: 700 }],
  ["phone", phone(360, 640)],
];

module.exports = { axeViolations, describe, MOMENTS, VIEWPORTS };
