// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's figures: the size of what the page loads, the time from
// navigation to the title waiting for a key (?speed=0, cold loads), and the time of a turn
// in the page against the native script host on the same key file.
//
// Beside them, two yardsticks for the typed turn: the same keys sent the same way to a page
// with nothing behind its keyboard (floor/index.html), what the browser and the driver
// cost alone; and the native program typing the lines with the pause the driver leaves
// between keys (bench/typing_pause_bench.cpp, in DUMO-BENCH).
//
// Usage: node bench.js PAGE-DIR NATIVE-DUMOPD-B DUMO-BENCH   (scripts/web-bench.sh runs it)
"use strict";

const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");

const { launch } = require("./lib/browser");
const { parseKeyFile } = require("./lib/key_file");
const { CLOCK, PageRun } = require("./lib/page");
const { serve } = require("./lib/server");

const [pageDir, native, nativeBench] = process.argv.slice(2);
const LINES = [
  "la mia scuola",
  "io ho un gatto nero",
  "la mia mamma lavora",
  "ho 9 anni",
  "che bello!",
  "il mio amico Luca",
  "sei un computer?",
  "oggi piove",
  "mi piace il calcio",
  "la maestra e' brava",
];
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function sizes(files) {
  let raw = 0;
  let gzip = 0;
  for (const f of files) {
    const data = fs.readFileSync(path.join(pageDir, f));
    raw += data.length;
    gzip += zlib.gzipSync(data, { level: 9 }).length;
  }
  return `| ${files.join(" + ")} | ${raw} | ${gzip} |`;
}

async function titleTimes(browser, server) {
  const times = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.createBrowserContext(); // nothing cached
    const page = await context.newPage();
    await page.goto(`${server.url}index.html?speed=0&test=1`, { waitUntil: "load" });
    times.push(await page.evaluate(() => dumo.whenWaiting(0).then(() => performance.now())));
    await context.close();
  }
  return times;
}

// Both sides run the same key file: the lead-in, then ROUNDS times the lines. The first
// round warms the page's code up; the turns of the rounds after it are the ones measured,
// on both sides, so both count the same lines at the same places in the same dialogue.
const LEAD = "key x\nkey g\n";
const ROUNDS = 10;

// A turn in the page: each key of the line and its Enter, from the moment the page's
// keyboard handler has the key to the moment the program waits for the next one and the
// browser has its event loop back (the program's work, the host's, the screen going to
// the canvas, and the unwinding and rewinding of the wait). Also `busy`, the program's
// part only: from the key reaching it to its next wait. `pauses`: how long the page had
// nothing to do before each key, from the end of the key before.
async function pageTurns(browser, server) {
  const run = await PageRun.open(
    browser,
    `${server.url}index.html?speed=0&clock=${encodeURIComponent(CLOCK)}`,
  );
  await run.run(parseKeyFile(LEAD));
  let doneAt = null;
  const pauses = [];
  await run.page.evaluate(() => {
    window.addEventListener(
      "keydown",
      () => {
        window.benchKeyAt = performance.now();
      },
      true,
    );
  });
  const key = async (command) => {
    await run.page.evaluate(() => {
      window.benchDone = dumo.whenWaiting(dumo.waits).then(() => performance.now());
    });
    await run.run([command]);
    const t = await run.page.evaluate(() =>
      window.benchDone.then((t) => ({
        full: t - window.benchKeyAt,
        busy: dumo.busyMs,
        at: window.benchKeyAt,
        done: t,
      })),
    );
    if (doneAt !== null) pauses.push(t.at - doneAt);
    doneAt = t.done;
    return t;
  };
  const turns = [];
  for (let round = 0; round < ROUNDS; ++round) {
    for (const line of LINES) {
      const turn = { full: 0, busy: 0, answerFull: 0, answerBusy: 0 };
      for (const c of line) {
        const t = await key({ key: c, character: true });
        turn.full += t.full;
        turn.busy += t.busy;
      }
      const t = await key({ key: "Enter" });
      turn.full += t.full;
      turn.busy += t.busy;
      turn.answerFull = t.full;
      turn.answerBusy = t.busy;
      if (round > 0) turns.push(turn);
    }
  }
  await run.close();
  return { turns, pauses };
}

// The same turns typed back to back, as the script host types them: each key goes to the
// page's keyboard handler from inside the page the moment the program waits, with no round
// trip to the driver and nothing of the browser's own work in between. The lead-in is typed
// for real, so the sound is unlocked as after a child's first key. A run's mean over the
// measured lines, median of 11 runs in fresh pages.
async function pageTurnsBackToBack(browser, server) {
  const runs = [];
  for (let i = 0; i < 11; ++i) {
    const run = await PageRun.open(
      browser,
      `${server.url}index.html?speed=0&clock=${encodeURIComponent(CLOCK)}`,
    );
    await run.run(parseKeyFile(LEAD));
    runs.push(
      await run.page.evaluate(
        async (lines, rounds) => {
          const type = (key) => {
            const waits = dumo.waits;
            window.dispatchEvent(new KeyboardEvent("keydown", { key, cancelable: true }));
            return dumo.whenWaiting(waits);
          };
          let ms = 0;
          for (let round = 0; round < rounds; ++round) {
            for (const line of lines) {
              const start = performance.now();
              for (const c of line) await type(c);
              await type("Enter");
              if (round > 0) ms += performance.now() - start;
            }
          }
          return ms / ((rounds - 1) * lines.length);
        },
        LINES,
        ROUNDS,
      ),
    );
    await run.close();
  }
  return median(runs);
}

// The native turn: the script host's run of the same key file, less its run of the
// lead-in and the first round, a measured turn's share (median of 11 runs each).
function nativeTurn() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "dumo-bench-"));
  const time = (keys) => {
    fs.writeFileSync(path.join(dir, "k.keys"), keys);
    const runs = [];
    for (let i = 0; i < 11; ++i) {
      const start = process.hrtime.bigint();
      execFileSync(native, ["--headless", "--keys", path.join(dir, "k.keys"), "--clock", CLOCK]);
      runs.push(Number(process.hrtime.bigint() - start) / 1e6);
    }
    return median(runs);
  };
  const round = LINES.map((l) => `line ${l}\n`).join("");
  const ms =
    (time(LEAD + round.repeat(ROUNDS)) - time(LEAD + round)) / ((ROUNDS - 1) * LINES.length);
  fs.rmSync(dir, { recursive: true, force: true });
  return ms;
}

// The native turn typed with `pauseMs` before each key: a measured line's time, keys and
// Enter, as the page's typed turn counts it.
function nativeTurnWithPauses(pauseMs) {
  const pauseUs = Math.round(pauseMs * 1000);
  const out = execFileSync(
    nativeBench,
    [`--benchmark_filter=^BM_LineTypedWithPauses/${pauseUs}/`, "--benchmark_format=json"],
    {
      env: { ...process.env, DUMO_KEY_PAUSE_US: String(pauseUs) },
      stdio: ["ignore", "pipe", "ignore"],
    },
  );
  return JSON.parse(out).benchmarks[0].ms_per_line;
}

async function main() {
  console.log("| files | bytes | gzip -9 |\n|---|---|---|");
  console.log(sizes(["dumo.wasm", "dumo.js"]));
  console.log(sizes(["dumo-single.html"]));
  const page = [
    "index.html",
    "page.css",
    "js/next_frame.js",
    "js/screen.js",
    "js/screen_text.js",
    "js/sound.js",
    "js/keys.js",
    "js/printing.js",
    "js/app.js",
  ];
  console.log(sizes(page));
  const server = await serve(pageDir);
  const floorServer = await serve(path.join(__dirname, "floor"));
  const browser = await launch();
  try {
    const titles = await titleTimes(browser, server);
    console.log(
      `\ntitle waiting for a key, from navigation (ms): ${titles.map((t) => t.toFixed(0)).join(", ")}; ` +
        `median ${median(titles).toFixed(0)}`,
    );
    const { turns, pauses } = await pageTurns(browser, server);
    const floor = (await pageTurns(browser, floorServer)).turns;
    const backToBack = await pageTurnsBackToBack(browser, server);
    const nat = nativeTurn();
    const pause = median(pauses);
    const natPaused = nativeTurnWithPauses(pause);
    const mean = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;
    const of = (f) => turns.map(f);
    const full = mean(of((t) => t.full));
    const typedKeys = LINES.reduce((n, l) => n + l.length, 0) / LINES.length;
    console.log(
      `a turn in the page, ${turns.length} lines typed key by key and answered (ms): ` +
        `mean ${full.toFixed(3)}, median ${median(of((t) => t.full)).toFixed(3)}; ` +
        `the program's part alone mean ${mean(of((t) => t.busy)).toFixed(3)}`,
    );
    console.log(
      `of it, from Enter to the answer waiting (ms): mean ` +
        `${mean(of((t) => t.answerFull)).toFixed(3)}, the program's part ` +
        `${mean(of((t) => t.answerBusy)).toFixed(3)}; the typing before it ` +
        `${(((mean(of((t) => t.full)) - mean(of((t) => t.answerFull))) * 1000) / typedKeys).toFixed(1)} ` +
        `\u00b5s a key`,
    );
    console.log(
      `the same turns typed back to back in the page, as the script host types ` +
        `them (ms): ${backToBack.toFixed(3)}`,
    );
    console.log(
      `the same turns natively, script host (ms): ${nat.toFixed(3)}; page / native: ` +
        `${(backToBack / nat).toFixed(2)} back to back, ${(full / nat).toFixed(2)} typed through ` +
        `the browser`,
    );
    const floorFull = mean(floor.map((t) => t.full));
    console.log(
      `the same keys sent the same way to a page that only takes them (floor/index.html), ` +
        `the browser's and the driver's part (ms a line): ${floorFull.toFixed(3)}; ` +
        `floor / native ${(floorFull / nat).toFixed(2)}; the page above the floor ` +
        `${(full - floorFull).toFixed(3)}`,
    );
    console.log(
      `the same turns natively with the driver's pause before each key ` +
        `(${pause.toFixed(1)} ms, the median; bench/typing_pause_bench.cpp) (ms): ` +
        `${natPaused.toFixed(3)}; page / native paused ${(full / natPaused).toFixed(2)}, ` +
        `floor / native paused ${(floorFull / natPaused).toFixed(2)}`,
    );
  } finally {
    await browser.close();
    await server.close();
    await floorServer.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
