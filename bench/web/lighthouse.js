// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's first load as Lighthouse sees it: its mobile profile (a slow 4G network and a
// phone's processor, simulated) and its desktop one, each with the page served compressed
// and plain by scripts/serve-page.py, as a school's server would serve it. Everything runs
// on this machine, offline, in Debian's Chromium. The median of three runs of each: the
// scores of its four categories, the paints, the blocking time, the layout shift, the bytes.
//
// Usage: node lighthouse.js PAGE-DIR   (scripts/web-bench.sh runs it)
"use strict";

const { execFileSync, spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const readline = require("readline");

const pageDir = process.argv[2];
const RUNS = 3;
const serverScript = path.join(__dirname, "..", "..", "scripts", "serve-page.py");
const lighthouse = path.join(__dirname, "node_modules", ".bin", "lighthouse");
const chromium = process.env.CHROME_PATH || "/usr/bin/chromium";

function serve(compression) {
  const args = [serverScript, pageDir, "0"];
  if (!compression) args.push("--no-compression");
  const child = spawn("python3", args, { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    child.on("error", reject);
    readline.createInterface({ input: child.stdout }).once("line", (url) => resolve({ url, child }));
  });
}

function audit(url, desktop) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "dumo-lighthouse-"));
  const flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  const out = path.join(profile, "report.json");
  try {
    execFileSync(lighthouse, [url, "--quiet", "--output=json", `--output-path=${out}`,
      "--only-categories=performance,accessibility,best-practices,seo",
      `--chrome-flags=${flags.join(" ")}`,
      ...(desktop ? ["--preset=desktop"] : [])], { env: { ...process.env, CHROME_PATH: chromium } });
    const report = JSON.parse(fs.readFileSync(out, "utf8"));
    if (report.runtimeError) throw new Error(report.runtimeError.message);
    const ms = (id) => report.audits[id].numericValue;
    const score = (id) => Math.round(report.categories[id].score * 100);
    // What costs the three categories beside performance their points.
    const failed = ["accessibility", "best-practices", "seo"].flatMap((c) =>
      report.categories[c].auditRefs.map((a) => report.audits[a.id])
        .filter((a) => a.score !== null && a.score < 1).map((a) => a.id));
    return {
      failed,
      score: score("performance"),
      accessibility: score("accessibility"),
      practices: score("best-practices"),
      seo: score("seo"),
      cls: ms("cumulative-layout-shift"),
      fcp: ms("first-contentful-paint"),
      lcp: ms("largest-contentful-paint"),
      tbt: ms("total-blocking-time"),
      kib: report.audits["total-byte-weight"].numericValue / 1024,
    };
  } finally {
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function main() {
  const failures = [];
  console.log("| profile | served | Performance | Accessibility | Best Practices | SEO | " +
    "first paint (s) | largest paint (s) | blocking (ms) | layout shift | KiB |");
  console.log("|---|---|---|---|---|---|---|---|---|---|---|");
  for (const compression of [true, false]) {
    const { url, child } = await serve(compression);
    try {
      for (const desktop of [false, true]) {
        const runs = [];
        for (let i = 0; i < RUNS; ++i) runs.push(audit(`${url}index.html`, desktop));
        const m = (k) => median(runs.map((r) => r[k]));
        const failed = [...new Set(runs.flatMap((r) => r.failed))];
        const where = `${desktop ? "desktop" : "mobile"}, ${compression ? "gzip" : "plain"}`;
        if (failed.length) failures.push(`${where}: ${failed.join(", ")}`);
        console.log(`| ${desktop ? "desktop" : "mobile"} | ${compression ? "gzip" : "plain"} | ` +
          `${m("score")} | ${m("accessibility")} | ${m("practices")} | ${m("seo")} | ` +
          `${(m("fcp") / 1000).toFixed(2)} | ${(m("lcp") / 1000).toFixed(2)} | ` +
          `${m("tbt").toFixed(0)} | ${m("cls").toFixed(3)} | ${m("kib").toFixed(0)} |`);
      }
    } finally {
      child.kill();
    }
  }
  for (const f of failures) console.log(`Audits not passed (${f})`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
