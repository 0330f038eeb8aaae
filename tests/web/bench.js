// The browser edition's figures: the size of what the page loads, the time from
// navigation to the title waiting for a key (?speed=0, cold loads), and the time of a turn
// in the page against the native script host on the same key file.
//
// Usage: node bench.js PAGE-DIR NATIVE-DUMOPD-B   (scripts/web-bench.sh runs it)
"use strict";

const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");

const { launch } = require("./lib/browser");
const { parseKeyFile } = require("./lib/key_file");
const { PageRun } = require("./lib/page");
const { serve } = require("./lib/server");

const [pageDir, native] = process.argv.slice(2);
const CLOCK = "2026-01-15 09:30:00";
const LINES = ["la mia scuola", "io ho un gatto nero", "la mia mamma lavora", "ho 9 anni",
  "che bello!", "il mio amico Luca", "sei un computer?", "oggi piove", "mi piace il calcio",
  "la maestra e' brava"];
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
    await page.goto(`${server.url}index.html?speed=0`, { waitUntil: "load" });
    times.push(await page.evaluate(() => dumo.whenWaiting(0).then(() => performance.now())));
    await context.close();
  }
  return times;
}

// A line in the page: the program's time for each of its keys, Enter and the reply
// included, summed. The first round of lines warms the page's code up.
async function pageTurns(browser, server) {
  const run = await PageRun.open(browser,
    `${server.url}index.html?speed=0&clock=${encodeURIComponent(CLOCK)}`);
  await run.run(parseKeyFile("key x\nkey g\n"));
  const busy = () => run.page.evaluate(() => dumo.busyMs);
  const lines = [];
  const answers = [];
  for (let round = 0; round < 3; ++round) {
    for (const line of LINES) {
      let ms = 0;
      for (const c of line) {
        await run.run([{ key: c, character: true }]);
        ms += await busy();
      }
      await run.run([{ key: "Enter" }]);
      const answer = await busy();
      if (round > 0) {
        lines.push(ms + answer);
        answers.push(answer);
      }
    }
  }
  await run.close();
  return { lines, answers };
}

// The native turn: the script host's run of the same lines twenty times over, less its run
// without them, a turn's share.
function nativeTurn() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "dumo-bench-"));
  const time = (keys) => {
    fs.writeFileSync(path.join(dir, "k.keys"), keys);
    const runs = [];
    for (let i = 0; i < 7; ++i) {
      const start = process.hrtime.bigint();
      execFileSync(native, ["--headless", "--keys", path.join(dir, "k.keys"), "--clock", CLOCK]);
      runs.push(Number(process.hrtime.bigint() - start) / 1e6);
    }
    return median(runs);
  };
  const lead = "key x\nkey g\n";
  const rounds = 20;
  const lines = LINES.map((l) => `line ${l}\n`).join("").repeat(rounds);
  const ms = (time(lead + lines) - time(lead)) / (rounds * LINES.length);
  fs.rmSync(dir, { recursive: true, force: true });
  return ms;
}

async function main() {
  console.log("| files | bytes | gzip -9 |\n|---|---|---|");
  console.log(sizes(["dumo.wasm", "dumo.js"]));
  console.log(sizes(["dumo-single.html"]));
  const page = ["index.html", "page.css", "js/screen.js", "js/sound.js", "js/keys.js",
    "js/printing.js", "js/app.js"];
  console.log(sizes(page));
  const server = await serve(pageDir);
  const browser = await launch();
  try {
    const titles = await titleTimes(browser, server);
    console.log(`\ntitle waiting for a key, from navigation (ms): ${titles.map((t) => t.toFixed(0)).join(", ")}; ` +
      `median ${median(titles).toFixed(0)}`);
    const { lines: turns, answers } = await pageTurns(browser, server);
    const nat = nativeTurn();
    console.log(`one line typed and answered in the page (ms): median ${median(turns).toFixed(2)} ` +
      `of ${turns.length} (${turns.map((t) => t.toFixed(1)).join(", ")})`);
    console.log(`of it, from Enter to the answer waiting (ms): median ${median(answers).toFixed(2)}`);
    console.log(`the same natively, script host (ms): ${nat.toFixed(2)}; page / native: ` +
      `${(median(turns) / nat).toFixed(2)}`);
  } finally {
    await browser.close();
    await server.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
