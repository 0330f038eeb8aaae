// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition against the script host: each key file of cases/ is run by the
// script host (its screenshots and printout are the reference) and typed into the page in
// headless Chromium, key by key, each when the program waits; every screen of the page
// must equal the script host's to the pixel, and a printout the downloaded dialogo.txt to
// the byte. Both editions. Then the page's own checks (checks.js).
//
// Usage: node run.js PAGE-DIR DUMOPD-B DUMOPD-A [CASE...]
"use strict";

const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { PNG } = require("pngjs");

const { launch } = require("./lib/browser");
const { parseKeyFile } = require("./lib/key_file");
const { CLOCK, PageRun, differingPixels } = require("./lib/page");
const { serve } = require("./lib/server");
const checks = require("./checks");

const [pageDir, programB, programA, ...only] = process.argv.slice(2);
const casesDir = path.join(__dirname, "cases");
// The whole run takes a minute or two. The update check alone has taken over two minutes
// on a loaded machine (its worker's reloads), and ctest stops the whole run at 900 s.
const CHECK_LIMIT_S = 400;
// Where the pictures of a failed comparison go: a folder of this run's own, made at the
// first failure.
let keepDir = null;
function keep() {
  if (!keepDir) keepDir = fs.mkdtempSync(path.join(os.tmpdir(), "dumo-web-failures-"));
  return keepDir;
}

function pageUrl(server, edition, extra = "") {
  return `${server.url}index.html?edition=${edition}&speed=0&clock=${encodeURIComponent(CLOCK)}${extra}`;
}

// The script host's run of a key file: its shots and printout in `dir`.
function reference(program, keyFile, dir) {
  fs.mkdirSync(dir, { recursive: true });
  execFileSync(
    program,
    [
      "--headless",
      "--keys",
      keyFile,
      "--shots",
      dir,
      "--clock",
      CLOCK,
      "--print-to",
      path.join(dir, "printed.txt"),
    ],
    { stdio: "inherit" },
  );
}

async function downloaded(dir, name, timeoutMs = 5000) {
  const file = path.join(dir, name);
  for (const start = Date.now(); Date.now() - start < timeoutMs; ) {
    if (fs.existsSync(file)) return fs.readFileSync(file);
    await new Promise((r) => setTimeout(r, 50));
  }
  return null;
}

async function runCase(browser, server, name, edition, results) {
  const keyFile = path.join(casesDir, name + ".keys");
  const commands = parseKeyFile(fs.readFileSync(keyFile, "utf8"));
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "dumo-web-"));
  const ref = path.join(work, "reference");
  const downloads = path.join(work, "downloads");
  fs.mkdirSync(downloads);
  reference(edition === "a" ? programA : programB, keyFile, ref);

  const run = await PageRun.open(browser, pageUrl(server, edition), { downloads });
  const failures = [];
  let shots = 0;
  const typed = run.run(commands, async (shot, picture) => {
    ++shots;
    const expected = PNG.sync.read(fs.readFileSync(path.join(ref, shot + ".png")));
    const differing = differingPixels(picture, expected);
    results.pixels.push({ name: `${name}/${shot}`, edition, differing });
    if (differing > 0) {
      const dir = keep();
      fs.writeFileSync(
        path.join(dir, `${name}-${edition}-${shot}.page.png`),
        PNG.sync.write(picture),
      );
      fs.copyFileSync(
        path.join(ref, shot + ".png"),
        path.join(dir, `${name}-${edition}-${shot}.host.png`),
      );
      failures.push(`${shot}: ${differing} pixels differ (pictures in ${dir})`);
    }
  });
  await typed.catch((e) => failures.push(e.message));
  const printed = path.join(ref, "printed.txt");
  if (fs.existsSync(printed)) {
    const page = await downloaded(downloads, "dialogo.txt");
    if (!page) failures.push("no dialogo.txt was downloaded");
    else if (!page.equals(fs.readFileSync(printed)))
      failures.push("dialogo.txt differs from --print-to's file");
    else results.prints.push({ name, edition, bytes: page.length });
  }
  failures.push(...run.errors.map((e) => "page error: " + e));
  await run.close();
  fs.rmSync(work, { recursive: true, force: true });
  return { shots, failures };
}

async function main() {
  const server = await serve(pageDir);
  const browser = await launch();
  const results = { pixels: [], prints: [] };
  let failed = 0;
  try {
    const names = fs
      .readdirSync(casesDir)
      .filter((f) => f.endsWith(".keys"))
      .map((f) => f.slice(0, -5))
      .filter((n) => only.length === 0 || only.includes(n))
      .sort();
    for (const name of names) {
      for (const edition of ["b", "a"]) {
        const { shots, failures } = await runCase(browser, server, name, edition, results);
        const verdict = failures.length ? "FAIL" : "ok";
        console.log(`${verdict} ${name} (edition ${edition.toUpperCase()}): ${shots} screens`);
        for (const f of failures) console.log("    " + f);
        failed += failures.length > 0;
      }
    }
    if (only.length === 0) {
      for (const [name, check] of Object.entries(checks)) {
        const context = {
          browser,
          server,
          pageDir,
          programB,
          pageUrl: (e, x) => pageUrl(server, e, x),
        };
        try {
          // A check that hangs is reported as such, and the others still run.
          let timer;
          const limit = new Promise((resolve, reject) => {
            timer = setTimeout(
              () => reject(new Error(`no end after ${CHECK_LIMIT_S} s`)),
              CHECK_LIMIT_S * 1000,
            );
          });
          const note = await Promise.race([check(context), limit]).finally(() =>
            clearTimeout(timer),
          );
          console.log(`ok ${name}${note ? ": " + note : ""}`);
        } catch (e) {
          console.log(`FAIL ${name}: ${e.message}`);
          ++failed;
        }
      }
    }
  } finally {
    await browser.close();
    await server.close();
  }
  const screens = results.pixels.length;
  const differing = results.pixels.reduce((sum, r) => sum + r.differing, 0);
  console.log(
    `${screens} screens compared, ${differing} differing pixels in all; ` +
      `${results.prints.length} printouts equal to the byte`,
  );
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
