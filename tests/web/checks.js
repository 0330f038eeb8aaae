// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own behaviour, beyond the screens of the key files: the browser's keys kept
// from the browser, the on-screen keys and the text field of tablets, the end and the
// "Ricomincia" button, offline after one visit, the one-file page from file://, the
// picture's fitting at several page sizes, and nothing stored.
"use strict";

const assert = require("assert");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");
const { PNG } = require("pngjs");

const { CLOCK, PageRun, differingPixels, phone } = require("./lib/page");
const { parseKeyFile } = require("./lib/key_file");
const { serve } = require("./lib/server");
const { MOMENTS, VIEWPORTS, axeViolations, describe } = require("./lib/axe");

// The script host's screen after `keys` (key-file text ending in "shot NAME").
function hostScreen(program, keys, name, options = []) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "dumo-check-"));
  fs.writeFileSync(path.join(dir, "k.keys"), keys);
  execFileSync(program, [
    "--headless",
    "--keys",
    path.join(dir, "k.keys"),
    "--shots",
    dir,
    "--clock",
    CLOCK,
    ...options,
  ]);
  const png = PNG.sync.read(fs.readFileSync(path.join(dir, name + ".png")));
  fs.rmSync(dir, { recursive: true, force: true });
  return png;
}

async function sameAsHost(run, program, keys, name, options) {
  const differing = differingPixels(await run.screen(), hostScreen(program, keys, name, options));
  assert.strictEqual(differing, 0, `${differing} pixels differ from the script host's ${name}`);
}

// A speech synthesis of the page's own, with the voices given: what the page says is
// recorded in window.said, a cut-off as null.
function fakeSpeech(voices) {
  window.said = [];
  const synthesis = {
    getVoices: () => voices,
    cancel: () => window.said.push(null),
    speak: (u) =>
      window.said.push({ text: u.text, voice: u.voice.name, lang: u.lang, rate: u.rate }),
  };
  Object.defineProperty(window, "speechSynthesis", { value: synthesis });
  window.SpeechSynthesisUtterance = function (text) {
    this.text = text;
  };
}

// The texts the script host's voice says of the replies: the trace's last column.
function hostSpoken(program, keys) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "dumo-check-"));
  fs.writeFileSync(path.join(dir, "k.keys"), keys);
  execFileSync(program, [
    "--headless",
    "--keys",
    path.join(dir, "k.keys"),
    "--clock",
    CLOCK,
    "--voice",
    "--trace",
    path.join(dir, "t.tsv"),
  ]);
  const rows = fs.readFileSync(path.join(dir, "t.tsv"), "utf8").trim().split("\n").slice(1);
  fs.rmSync(dir, { recursive: true, force: true });
  return rows.map((row) => row.split("\t").pop());
}

// In the page: draws test screens straight into the screen canvas and reads the view.
// Returns the view's size and place, the stage's room in device pixels, how many of 160
// thin lines were lost or merged, and the widest run of half-lit device pixels at an edge
// of 8-pixel bands, across and down.
function measurePicture() {
  const screen = document.getElementById("screen").getContext("2d");
  const view = document.getElementById("view");
  dumo.flushScreen(); // nothing the program drew may land on the test pictures
  const draw = (lit) => {
    const picture = screen.createImageData(640, 200);
    for (let i = 0; i < 640 * 200; ++i) {
      picture.data.set(
        lit(i % 640, Math.floor(i / 640)) ? [255, 255, 255, 255] : [0, 0, 0, 255],
        i * 4,
      );
    }
    screen.putImageData(picture, 0, 0);
    window.dispatchEvent(new Event("resize"));
  };
  const line = (across) => {
    const context = view.getContext("2d");
    const data = across
      ? context.getImageData(0, Math.floor(view.height / 2), view.width, 1).data
      : context.getImageData(Math.floor(view.width / 2), 0, 1, view.height).data;
    return Array.from({ length: data.length / 4 }, (_, i) => data[i * 4]);
  };
  const widestBlur = (values) => {
    let widest = 0;
    let run = 0;
    for (const v of values) {
      run = v > 40 && v < 215 ? run + 1 : 0;
      widest = Math.max(widest, run);
    }
    return widest;
  };
  // Each thin line stays a brighter column, and where there is room for it, a darker one
  // parts it from the next.
  draw((x) => x % 4 === 1);
  const row = line(true);
  let lost = 0;
  let merged = 0;
  const at = (x) => row[Math.min(view.width - 1, Math.max(0, x))];
  const centre = (n) => Math.floor(((4 * n + 1.5) * view.width) / 640);
  for (let n = 0; n < 160; ++n) {
    const c = centre(n);
    if (Math.max(at(c - 1), at(c), at(c + 1)) < 60) ++lost;
    if (n < 159 && view.width >= 3 * 160) {
      let darkest = 255;
      for (let x = c + 1; x < centre(n + 1); ++x) darkest = Math.min(darkest, at(x));
      if (darkest >= Math.max(at(c), at(centre(n + 1)))) ++merged;
    }
  }
  draw((x) => x % 16 < 8);
  const blurAcross = widestBlur(line(true));
  draw((x, y) => y % 16 < 8);
  const blurDown = widestBlur(line(false));
  const stage = document.getElementById("stage").getBoundingClientRect();
  const ratio = window.devicePixelRatio;
  return {
    width: view.width,
    height: view.height,
    lost,
    merged,
    blurAcross,
    blurDown,
    room: { w: Math.floor(stage.width * ratio), h: Math.floor(stage.height * ratio) },
    left: parseFloat(view.style.left) * ratio,
    top: parseFloat(view.style.top) * ratio,
  };
}

// Which build the page runs once its update check is over and it has settled (it may open
// itself again on a new build), and the update notice it shows, if any.
async function pageBuild(page) {
  let state = null;
  let settledFor = 0; // looks: the page may still be about to open again
  for (let tries = 0; tries < 100 && settledFor < 8; ++tries) {
    try {
      const last = state;
      state = await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        // An update check queued behind a worker still installing may not end for many
        // seconds; it goes on without us, and the next look sees what it found.
        const asked = registration.update().catch(() => {});
        await Promise.race([asked, new Promise((r) => setTimeout(r, 1000))]);
        await new Promise((r) => setTimeout(r, 200));
        const update = document.getElementById("update");
        return {
          build: window.dumoBuild || 1,
          update: update.hidden ? "" : document.getElementById("update-text").textContent,
          settled:
            !registration.installing &&
            window.dumo.state === "waiting" &&
            (!registration.waiting || !update.hidden),
        };
      });
      const same = last && last.build === state.build && last.update === state.update;
      settledFor = state.settled && same ? settledFor + 1 : 0;
    } catch {
      state = null; // opening again
      settledFor = 0;
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  return { build: state ? state.build : 0, update: state ? state.update : "" };
}

async function said(run) {
  return run.page.evaluate(() => window.said.splice(0));
}

// What a screen reader can read of the screen as the next frame shows it: the rows of its
// words beside the picture, and the line being typed, the text field's own value (the
// accessibility tree's).
async function readable(run) {
  await run.page.evaluate(() => dumo.flushScreen());
  const rows = await run.page.$$eval("#screen-text p", (rows) =>
    rows.filter((row) => !row.hidden).map((row) => row.textContent),
  );
  const field = await run.page.accessibility.snapshot({ root: await run.page.$("#typing") });
  return { rows, typed: field.value || "" };
}

// The script host's transcript file after `keys`, line by line.
function hostTranscript(program, keys) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "dumo-check-"));
  fs.writeFileSync(path.join(dir, "k.keys"), keys);
  const file = path.join(dir, "t.txt");
  execFileSync(program, [
    "--headless",
    "--keys",
    path.join(dir, "k.keys"),
    "--clock",
    CLOCK,
    "--transcript",
    file,
  ]);
  const lines = fs
    .readFileSync(file, "utf8")
    .split("\r\n")
    .map((line) => line.trim());
  fs.rmSync(dir, { recursive: true, force: true });
  return lines;
}

const words = (text) => text.split(/\s+/).filter(Boolean);

module.exports = {
  // Off unless asked for; with ?voice=1 each text goes to the browser's Italian voice as
  // the script host says it. The button "Voce" and F12 turn it off and on (coming on it
  // says the last text again), a function key cuts off what is being said, and a browser
  // without an Italian voice stays silent.
  async "the voice"({ browser, pageUrl, programB }) {
    const italian = [
      { name: "English", lang: "en-US" },
      { name: "Italiano", lang: "it-IT" },
    ];
    const keys = "key x\nkey g\nline il gatto\n";
    const withVoices = (voices) => `(${fakeSpeech})(${JSON.stringify(voices)})`;
    const off = await PageRun.open(browser, pageUrl("b"), { beforeLoad: withVoices(italian) });
    await off.run(parseKeyFile(keys));
    assert.deepStrictEqual(await said(off), [], "said with the voice off");
    await off.close();

    const run = await PageRun.open(browser, pageUrl("b", "&voice=1"), {
      beforeLoad: withVoices(italian),
    });
    assert.strictEqual(
      await run.page.$eval("#voice", (b) => b.getAttribute("aria-pressed")),
      "true",
    );
    await run.run(parseKeyFile(keys));
    const texts = (await said(run)).filter((u) => u !== null);
    const reply = hostSpoken(programB, keys)[0];
    assert.deepStrictEqual(
      texts.map((u) => u.text),
      ["dumo", "ciao!", reply],
    );
    for (const u of texts) assert.deepStrictEqual([u.voice, u.lang], ["Italiano", "it-IT"]);

    let { waits } = await run.state();
    await run.page.click("#voice");
    await run.settle(waits);
    assert.strictEqual(
      await run.page.$eval("#voice", (b) => b.getAttribute("aria-pressed")),
      "false",
    );
    assert.deepStrictEqual(await said(run), [null], "turning it off cuts it off");
    await run.run(parseKeyFile("line il cane\n"));
    assert.deepStrictEqual(await said(run), [], "said with the voice turned off");
    await run.run(parseKeyFile("key F12\n"));
    const again = await said(run);
    assert.strictEqual(again.length, 2, JSON.stringify(again));
    assert.strictEqual(again[1].text, hostSpoken(programB, keys + "line il cane\n")[1]);
    await run.run(parseKeyFile("key F1\n"));
    assert.strictEqual((await said(run))[0], null, "F1 cuts off what is being said");
    await run.close();

    // ?rate= as --voice-rate: twice the usual words a minute, twice the usual pace.
    const fast = await PageRun.open(browser, pageUrl("b", "&voice=1&rate=280"), {
      beforeLoad: withVoices(italian),
    });
    await fast.run(parseKeyFile("key x\n"));
    const fastTexts = (await said(fast)).filter((u) => u !== null);
    assert.ok(fastTexts.length > 0, "said nothing at ?rate=280");
    for (const u of fastTexts) assert.strictEqual(u.rate, texts[0].rate * 2);
    await fast.close();

    const english = [{ name: "English", lang: "en-US" }];
    const silent = await PageRun.open(browser, pageUrl("b", "&voice=1"), {
      beforeLoad: withVoices(english),
    });
    await silent.run(parseKeyFile(keys));
    assert.ok(
      (await said(silent)).every((u) => u === null),
      "said without an Italian voice",
    );
    assert.strictEqual(
      await silent.page.$eval("#notice", (e) => e.textContent),
      "Questo browser non ha una voce italiana: D.U.M.O. scrive soltanto.",
    );
    assert.deepStrictEqual(silent.errors, []);
    await silent.close();
  },

  // F1, F3, F5, F6 and Backspace do nothing of the browser's: the page stays, and each
  // keydown is marked as handled.
  async "browser keys stay with the program"({ browser, pageUrl }) {
    const run = await PageRun.open(browser, pageUrl("b"));
    await run.page.evaluate(() => {
      window.unhandled = [];
      window.addEventListener("keydown", (e) => e.defaultPrevented || window.unhandled.push(e.key));
      window.sameDocument = true;
    });
    await run.run(parseKeyFile("key x\nkey g\ntype ab\n"));
    for (const key of ["F1", "F3", "F5", "F6", "Backspace"]) await run.pressNamed(key);
    const left = await run.page.evaluate(() => ({
      unhandled: window.unhandled,
      same: window.sameDocument === true,
    }));
    assert.deepStrictEqual(left.unhandled, [], "keys left to the browser");
    assert.ok(left.same, "the page was left or reloaded");
    await run.close();
  },

  // A character with no code page 437 form beeps and leaves the line as it was.
  async "a character without a code page 437 form is refused"({ browser, pageUrl }) {
    const run = await PageRun.open(browser, pageUrl("b"));
    await run.run(parseKeyFile("key x\nkey g\ntype ciao\n"));
    const before = await run.screen();
    const beeps = await run.page.evaluate(() => dumo.beeps);
    await run.run(parseKeyFile("key \u20ac\n"));
    assert.strictEqual(await run.page.evaluate(() => dumo.beeps), beeps + 1, "no beep");
    assert.strictEqual(differingPixels(await run.screen(), before), 0, "the line changed");
    await run.close();
  },

  // The on-screen F1 reaches the program as F1 does; the text field types as the keys do,
  // a dead key's composition included, and the on-screen Invio sends the line.
  async "on-screen keys and the tablet's text field"({ browser, pageUrl, programB }) {
    const run = await PageRun.open(browser, pageUrl("b"));
    await run.run(parseKeyFile("key x\nkey g\n"));
    let { waits } = await run.state();
    await run.page.click("#keys button[title='Visualizza questo schermo']");
    await run.settle(waits);
    await run.run(parseKeyFile("line il cane\n"));
    await sameAsHost(run, programB, "key x\nkey g\nkey F1\nline il cane\nshot s\n", "s");
    await run.run(parseKeyFile("key x\n"));

    await run.page.focus("#typing");
    run.typing = "field";
    await run.run(parseKeyFile("type Il mio gatto \n"));
    ({ waits } = await run.state());
    await run.cdp.send("Input.imeSetComposition", {
      text: "\u00b4",
      selectionStart: 1,
      selectionEnd: 1,
    });
    await run.cdp.send("Input.insertText", { text: "\u00e8" });
    await run.settle(waits);
    await run.run(parseKeyFile("type  \n"));
    // A phone's keyboard composes a word letter by letter and may correct it at the end.
    for (const text of ["n", "ne", "ner", "nerp", "ner"]) {
      ({ waits } = await run.state());
      await run.cdp.send("Input.imeSetComposition", {
        text,
        selectionStart: text.length,
        selectionEnd: text.length,
      });
      await run.settle(waits);
    }
    ({ waits } = await run.state());
    await run.cdp.send("Input.insertText", { text: "nero" });
    await run.settle(waits);
    await sameAsHost(
      run,
      programB,
      "key x\nkey g\nkey F1\nline il cane\nkey x\ntype Il mio gatto è nero\nshot s\n",
      "s",
    );
    ({ waits } = await run.state());
    await run.page.click("#keys button[title='Invio']");
    await run.settle(waits);
    await sameAsHost(
      run,
      programB,
      "key x\nkey g\nkey F1\nline il cane\nkey x\nline Il mio gatto è nero\nshot s\n",
      "s",
    );
    await run.close();
  },

  // A paste reaches the program whole, however long: the line editor keeps what fits and
  // shows its end, as the script host does with the same text.
  async "a long paste reaches the program whole"({ browser, pageUrl, programB }) {
    const run = await PageRun.open(browser, pageUrl("b"));
    await run.run(parseKeyFile("key x\nkey g\n"));
    await run.page.focus("#typing");
    const text = "\u00e8".repeat(150) + "fine"; // 304 bytes of UTF-8
    const { waits } = await run.state();
    await run.cdp.send("Input.insertText", { text });
    await run.settle(waits);
    await sameAsHost(run, programB, `key x\nkey g\ntype ${text}\nshot s\n`, "s");
    await run.close();
  },

  // "Stampa" opens the print dialog on the dialogue's text; a file the browser refuses to
  // make is said on the F9 screen as a printout that cannot be written, and the questions
  // go on.
  async "the print dialog and a refused printout"({ browser, pageUrl, programB }) {
    const toF9 = "key x\nkey g\nline la mia scuola\nkey F9\nline x\nkey s\n";
    let run = await PageRun.open(browser, pageUrl("b"));
    await run.run(parseKeyFile(toF9));
    await run.page.evaluate(() => {
      window.print = () => (window.printed = document.getElementById("print-text").textContent);
    });
    await run.page.click("#print");
    const printed = await run.page.evaluate(() => window.printed);
    assert.ok(
      /\nAMICO - La mia scuola\nDUMO:- /.test(printed),
      "the print dialog's text: " + printed,
    );
    await run.close();

    run = await PageRun.open(browser, pageUrl("b"));
    await run.page.evaluate(() => {
      URL.createObjectURL = () => {
        throw new Error("no files here");
      };
    });
    await run.run(parseKeyFile(toF9));
    const nowhere = path.join(os.tmpdir(), "dumo-no-such-folder", "dialogo.txt");
    await sameAsHost(run, programB, toF9 + "shot s\n", "s", ["--print-to", nowhere]);
    await run.close();
  },

  // The characters and editing keys of a line are taken by the program's wait itself,
  // without waking the program, and show what they show when it wakes for each (the script
  // host's screen); Enter wakes it. At a speed that paces the drawing, the first key taken
  // leaves drawing time to catch up with: the program wakes to sleep it, and the keys that
  // come meanwhile are read as ever.
  async "a line's keys are taken in the program's wait"({ browser, server, programB }) {
    const burst = ["c", "i", "a", "o", "ArrowLeft", "Backspace", "Home", "x", "End", "\u20ac"];
    burst.push("!", "Escape", ..."il gatto", "ArrowLeft", "Delete");
    const keys =
      "key x\nkey g\ntype ciao\nkey Left\nkey Backspace\nkey Home\ntype x\nkey End\n" +
      "type \u20ac!\nkey Esc\ntype il gatto\nkey Left\nkey Delete\n";
    const typeBurst = (run) =>
      run.page.evaluate((ks) => {
        const before = { waits: dumo.waits, taken: dumo.takenInWait, beeps: dumo.beeps };
        for (const key of ks) {
          window.dispatchEvent(new KeyboardEvent("keydown", { key, cancelable: true }));
        }
        return before;
      }, burst);
    const counts = (run) =>
      run.page.evaluate(() => ({ taken: dumo.takenInWait, beeps: dumo.beeps }));

    for (const speed of [0, 4]) {
      const address = `${server.url}index.html?speed=${speed}&clock=${encodeURIComponent(CLOCK)}`;
      const run = await PageRun.open(browser, address);
      await run.run(parseKeyFile("key x\nkey g\n"));
      const before = await typeBurst(run);
      await run.settle(before.waits);
      const after = await counts(run);
      if (speed === 0) {
        assert.strictEqual(after.taken - before.taken, burst.length, "keys taken in the wait");
      }
      assert.strictEqual(after.beeps - before.beeps, 1, `beeps at speed ${speed}`);
      await sameAsHost(run, programB, keys + "shot s\n", "s");
      const { waits } = await run.state();
      await run.pressNamed("Enter");
      await run.settle(waits);
      assert.strictEqual((await counts(run)).taken, after.taken, "Enter taken in the wait");
      await sameAsHost(run, programB, keys + "key Enter\nshot s\n", "s");
      assert.deepStrictEqual(run.errors, []);
      await run.close();
    }
  },

  // On the real clock at ?speed=1 the title's zoom is seen frame by frame before the title
  // waits for its key, as in the window.
  async "the real clock paces the drawing"({ browser, server, programB }) {
    const run = await PageRun.open(browser, `${server.url}index.html`, { settle: false });
    const frames = new Set();
    while ((await run.state()).state !== "waiting") {
      frames.add((await run.screen()).data.toString("base64"));
      await new Promise((r) => setTimeout(r, 50));
    }
    assert.ok(frames.size >= 3, `only ${frames.size} frames of the zoom were seen`);
    await sameAsHost(run, programB, "shot title\n", "title");
    await run.close();
    return `${frames.size} frames of the zoom seen`;
  },

  // The end shows the cleared screen and "Ricomincia", which starts again from the title.
  async "the end and Ricomincia"({ browser, pageUrl, programB }) {
    const run = await PageRun.open(browser, pageUrl("b"));
    await run.run(parseKeyFile("key x\nkey g\nline ARRIVEDERCI\n"));
    assert.strictEqual((await run.state()).state, "ended");
    assert.ok(await run.page.$eval("#ended", (e) => !e.hidden), "no Ricomincia button");
    const last = await run.screen();
    assert.ok(
      last.data.every((v, i) => i % 4 === 3 || v === 0),
      "the last screen is not cleared",
    );
    await run.page.click("#restart");
    await run.settle(-1);
    await sameAsHost(run, programB, "shot title\n", "title");
    await run.close();
  },

  // After one visit the service worker serves the page with the network off.
  async "offline after one visit"({ browser, pageUrl, programB }) {
    const run = await PageRun.open(browser, pageUrl("b"));
    await run.page.evaluate(() => navigator.serviceWorker.ready);
    await run.page.setOfflineMode(true);
    await run.page.reload({ waitUntil: "load" });
    await run.settle(0);
    const controlled = await run.page.evaluate(() => !!navigator.serviceWorker.controller);
    assert.ok(controlled, "the page did not come from the service worker");
    await run.run(parseKeyFile("key x\nkey g\nline il mio cane\n"));
    await sameAsHost(run, programB, "key x\nkey g\nline il mio cane\nshot s\n", "s");
    await run.page.setOfflineMode(false);
    await run.close();
  },

  // A new build arrives whole, past the browser's HTTP cache, from a server that sends only
  // Last-Modified and from one that sends a max-age: the page says that it is there, then
  // runs it from its next start, never a mix of the two builds.
  async "a new build arrives and is said"({ browser, pageDir }) {
    const notes = [];
    for (const caching of ["last-modified", "max-age"]) {
      const dir = fs.mkdtempSync(path.join(os.tmpdir(), "dumo-build-"));
      fs.cpSync(pageDir, dir, { recursive: true });
      const dayAgo = new Date(Date.now() - 86400 * 1000);
      for (const file of fs.readdirSync(dir, { recursive: true }))
        fs.utimesSync(path.join(dir, file), dayAgo, dayAgo);
      const server = await serve(dir, { caching });
      const run = await PageRun.open(
        browser,
        `${server.url}index.html?speed=0&clock=${encodeURIComponent(CLOCK)}`,
      );
      await run.page.waitForFunction(() => navigator.serviceWorker.controller);

      // Build 2: another app.js, and so another worker with another cache.
      fs.appendFileSync(path.join(dir, "js", "app.js"), "\nwindow.dumoBuild = 2;\n");
      const worker = path.join(dir, "sw.js");
      fs.writeFileSync(
        worker,
        fs
          .readFileSync(worker, "utf8")
          .replace(/const CACHE = "dumo-[^"]*"/, 'const CACHE = "dumo-build-2"'),
      );
      const seen = [];
      for (let reload = 1; reload <= 4 && !seen.some((s) => s.build === 2); ++reload) {
        await run.page.reload({ waitUntil: "load" });
        seen.push({ reload, ...(await pageBuild(run.page)) });
      }
      const newest = await run.page.evaluate(async () => {
        const cache = await caches.open("dumo-build-2");
        const app = await cache.match("js/app.js");
        // The last build's cache goes as the new worker takes over.
        for (let tries = 0; tries < 50 && (await caches.keys()).length > 1; ++tries) {
          await new Promise((r) => setTimeout(r, 100));
        }
        return { app: app ? await app.text() : "", caches: await caches.keys() };
      });
      await run.close();
      await server.close();
      fs.rmSync(dir, { recursive: true, force: true });
      assert.ok(
        newest.app.includes("dumoBuild = 2"),
        `${caching}: the new cache holds the old app.js`,
      );
      assert.deepStrictEqual(newest.caches, ["dumo-build-2"], `${caching}: caches left`);
      const first2 = seen.find((s) => s.build === 2);
      assert.ok(first2, `${caching}: build 2 never ran:`);
      const told = seen.find((s) => s.update);
      assert.ok(told && told.reload < first2.reload, `${caching}: nothing said first:`);
      notes.push(
        `${caching}: told on reload ${told.reload} ("${told.update}"), build 2 from reload ${first2.reload}`,
      );
    }
    return notes.join("; ");
  },

  // The one-file page opens from disk and runs.
  async "the one-file page from file://"({ browser, pageDir, programB }) {
    const file = "file://" + path.join(pageDir, "dumo-single.html");
    const run = await PageRun.open(browser, `${file}?speed=0&clock=${encodeURIComponent(CLOCK)}`);
    await run.run(parseKeyFile("key x\nkey g\nline la scuola\n"));
    await sameAsHost(run, programB, "key x\nkey g\nline la scuola\nshot s\n", "s");
    assert.deepStrictEqual(run.errors, []);
    await run.close();
  },

  // The picture at 4:3, centred, as large as the stage allows (a whole vertical scale where
  // it costs under an eighth of the height), at desktop, netbook and phone sizes. No column
  // of a screen of thin vertical lines is lost, and where the picture is at least the
  // screen's size the sharp scaling keeps every edge within one device pixel (a plain
  // linear stretch blurs it over the whole enlargement).
  async "the picture fits every page size"({ browser, pageUrl }) {
    const run = await PageRun.open(browser, pageUrl("b"));
    const sizes = [
      { width: 1024, height: 700, deviceScaleFactor: 1 },
      { width: 533, height: 450, deviceScaleFactor: 1 },
      { width: 1920, height: 1080, deviceScaleFactor: 1 },
      { width: 1366, height: 768, deviceScaleFactor: 1 },
      { width: 360, height: 640, deviceScaleFactor: 2 }, // a phone upright
      { width: 390, height: 844, deviceScaleFactor: 3 },
      { width: 844, height: 390, deviceScaleFactor: 3 }, // the same on its side
    ];
    const notes = [];
    for (const size of sizes) {
      await run.page.setViewport(size);
      const r = await run.page.evaluate(measurePicture);
      const where = `at ${size.width}x${size.height}@${size.deviceScaleFactor}`;
      assert.strictEqual(r.width, Math.floor((4 * r.height + 1) / 3), `not 4:3 ${where}`);
      const largest = Math.min(r.room.h, Math.floor((r.room.w * 3) / 4));
      const whole = Math.floor(largest / 200) * 200;
      const expected = whole > 0 && (largest - whole) * 8 < largest ? whole : largest;
      assert.strictEqual(
        r.height,
        expected,
        `not the largest picture ${where}: ${JSON.stringify(r)}`,
      );
      assert.ok(Math.abs(r.left - (r.room.w - r.width) / 2) <= 1, `not centred across ${where}`);
      assert.ok(Math.abs(r.top - (r.room.h - r.height) / 2) <= 1, `not centred down ${where}`);
      assert.strictEqual(r.lost, 0, `${r.lost} of 160 lines lost at ${r.width}x${r.height}`);
      assert.strictEqual(
        r.merged,
        0,
        `${r.merged} lines run into the next at ${r.width}x${r.height}`,
      );
      if (r.width >= 640)
        assert.ok(r.blurAcross <= 1, `edges ${r.blurAcross} pixels wide across ${where}`);
      if (r.height >= 200)
        assert.ok(r.blurDown <= 1, `edges ${r.blurDown} pixels wide down ${where}`);
      notes.push(`${size.width}x${size.height}@${size.deviceScaleFactor}: ${r.width}x${r.height}`);
    }
    await run.close();
    return notes.join(", ");
  },

  // A frame draws the view again only where the screen changed; the view is then what a
  // whole drawing of the same screen gives, to the pixel, at sizes that shrink the
  // enlargement by uneven steps, after every key of a reply and of a line being typed.
  async "the view drawn where the screen changed is the view drawn whole"({ browser, pageUrl }) {
    const keys = parseKeyFile("key x\nkey g\nline ho un gatto\ntype la mia scuola\nkey Home\n");
    const sizes = [
      { width: 1366, height: 768, deviceScaleFactor: 1 },
      { width: 533, height: 450, deviceScaleFactor: 1 },
      { width: 390, height: 844, deviceScaleFactor: 3 },
    ];
    for (const viewport of sizes) {
      const run = await PageRun.open(browser, pageUrl("b"), { viewport });
      for (const [i, key] of keys.entries()) {
        await run.run([key]);
        const differing = await run.page.evaluate(() => {
          dumo.flushScreen();
          const view = document.getElementById("view");
          const context = view.getContext("2d");
          const drawn = context.getImageData(0, 0, view.width, view.height).data;
          window.dispatchEvent(new Event("resize")); // the page laid out again, drawn whole
          const whole = context.getImageData(0, 0, view.width, view.height).data;
          let count = 0;
          for (let p = 0; p < whole.length; ++p) if (whole[p] !== drawn[p]) ++count;
          return count;
        });
        const where = `${viewport.width}x${viewport.height}@${viewport.deviceScaleFactor}`;
        assert.strictEqual(differing, 0, `${differing} bytes differ at ${where} after key ${i}`);
      }
      await run.close();
    }
  },

  // Every control takes a finger on a touch screen (48 CSS px) and a mouse elsewhere (44),
  // and each function key shows a word of what it does, the program's own.
  async "controls large enough for a finger"({ browser, pageUrl }) {
    const run = await PageRun.open(browser, pageUrl("b"));
    for (const [width, height, touch, least] of [
      [360, 640, true, 48],
      [1366, 768, false, 44],
    ]) {
      await run.page.setViewport({ width, height, isMobile: touch, hasTouch: touch });
      const found = await run.page.evaluate(() => ({
        sizes: [...document.querySelectorAll("button")]
          .filter((b) => b.offsetParent)
          .map((b) => [
            b.textContent,
            b.getBoundingClientRect().width,
            b.getBoundingClientRect().height,
          ]),
        f1: document.querySelector("#keys button").textContent,
      }));
      for (const [text, w, h] of found.sizes) {
        assert.ok(w >= least && h >= least, `"${text}" is ${w}x${h} at ${width}x${height}`);
      }
      assert.strictEqual(found.f1, "F1Tasti");
    }
    await run.close();
  },

  // A value the programs refuse is refused by the page in the programs' words, and the
  // page goes on with the default: ?speed=0.001 once left it drawing for ever.
  async "a bad address value is said and the default kept"({ browser, server }) {
    const url = `${server.url}index.html?speed=0.001&clock=ieri&edition=c`;
    const run = await PageRun.open(browser, url, { settle: false });
    await run.page.waitForFunction(() => window.dumo.state === "waiting", { timeout: 20000 });
    const notice = await run.page.$eval("#notice", (e) => (e.hidden ? "" : e.textContent));
    assert.strictEqual(
      notice,
      '--speed vuole 0 o un numero da 0.01 a 100, non "0.001": uso il valore solito. ' +
        '--clock vuole "AAAA-MM-GG HH:MM:SS", non "ieri": uso il valore solito. ' +
        '?edition vuole a o b, non "c": uso la B.',
    );
    await run.close();
  },

  // A screen reader gets every text the character writes in big letters, voice or none, in
  // a polite live region; Tab leaves the text field for the keys and Esc comes back.
  async "a screen reader hears the replies and Tab moves the focus"({
    browser,
    pageUrl,
    programB,
  }) {
    const run = await PageRun.open(browser, pageUrl("b"));
    const keys = "key x\nkey g\nline il gatto\n";
    await run.run(parseKeyFile(keys));
    await run.page.evaluate(() => dumo.flushScreen());
    const snapshot = await run.page.accessibility.snapshot({ root: await run.page.$("#said") });
    const heard = JSON.stringify(snapshot);
    const reply = hostSpoken(programB, keys)[0];
    assert.ok(heard.includes(reply), `the reply "${reply}" is not in ${heard}`);
    assert.strictEqual(await run.page.$eval("#said", (e) => e.getAttribute("aria-live")), "polite");

    await run.pressNamed("Tab");
    assert.strictEqual(await run.page.evaluate(() => document.activeElement.tagName), "BUTTON");
    assert.ok(
      await run.page.$eval("#hint", (e) => getComputedStyle(e).display !== "none"),
      "no hint",
    );
    await run.pressNamed("Esc");
    assert.strictEqual(await run.page.evaluate(() => document.activeElement.id), "typing");
    await run.run(parseKeyFile("line il cane\n"));
    await sameAsHost(run, programB, keys + "line il cane\nshot s\n", "s");
    await run.close();
  },

  // Nothing moves while the page loads (no layout shift): on a phone whose key bar wraps
  // into two rows, a smaller one and a desktop. Each shift is named by what moved.
  async "nothing moves while the page loads"({ browser, pageUrl }) {
    const watch = () => {
      window.shifts = [];
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) {
          const moved = e.sources.map((s) => s.node?.id || s.node?.nodeName).join(", ");
          window.shifts.push(`${e.value.toFixed(4)} (${moved})`);
        }
      }).observe({ type: "layout-shift", buffered: true });
    };
    for (const viewport of [phone(412, 823), phone(360, 640), { width: 1350, height: 940 }]) {
      const run = await PageRun.open(browser, pageUrl("b"), { viewport, beforeLoad: watch });
      // A frame after the title, for a shift of its last changes to be seen.
      const shifts = await run.page.evaluate(
        () => new Promise((r) => requestAnimationFrame(() => setTimeout(() => r(window.shifts)))),
      );
      assert.deepStrictEqual(shifts, [], `shifts at ${viewport.width}x${viewport.height}`);
      await run.close();
    }
  },

  // axe-core finds nothing to fault at any moment of a dialogue, on a desktop or a phone:
  // each violation is named by its rule, its impact and the elements it fails on.
  async "axe finds no fault from the title to the end"({ browser, pageUrl }) {
    const faults = [];
    let looks = 0;
    for (const [device, viewport] of VIEWPORTS) {
      const run = await PageRun.open(browser, pageUrl("b"), { viewport });
      for (const [moment, keys] of MOMENTS) {
        await run.run(parseKeyFile(keys));
        const found = await axeViolations(run.page);
        ++looks;
        if (found.length > 0) faults.push(`${device}, ${moment}: ${describe(found)}`);
        if (moment === "F9") {
          assert.ok(await run.page.$eval("#printed", (e) => !e.hidden), "F9 offered no file");
        }
      }
      assert.strictEqual((await run.state()).state, "ended", `${device}: the dialogue never ended`);
      await run.close();
    }
    assert.deepStrictEqual(faults, []);
    return `${looks} looks, no violation`;
  },

  // The small-text screens (the key list, a help text, the transcript and its question)
  // can be read as text beside the picture, row for row as the screen shows them, with
  // nothing left of a screen gone; the text field holds the line being typed, typed on the
  // keys or through the field. None of it is a live region: only the replies are read out
  // as they come.
  async "a screen reader reads the screen's words and the typed line"({
    browser,
    pageUrl,
    programB,
  }) {
    const run = await PageRun.open(browser, pageUrl("b"));
    let keys = "key x\nkey g\n";
    await run.run(parseKeyFile(keys));
    const dialogue = ["DUMO di S. Ferlo - VERS. PD  3/10/97", "Scrivi qui e poi premi enter >"];
    assert.deepStrictEqual(await readable(run), { rows: dialogue, typed: "" });
    const region = await run.page.$eval("#screen-text", (e) => [
      e.getAttribute("aria-live"),
      e.getAttribute("role"),
      e.getAttribute("aria-label"),
    ]);
    assert.deepStrictEqual(region, [null, null, "Il testo dello schermo"]);

    await run.run(parseKeyFile("type la mia sc\nkey Left\nkey Backspace\n"));
    assert.deepStrictEqual(await readable(run), {
      rows: [dialogue[0], dialogue[1] + "la mia c"],
      typed: "la mia c",
    });
    // A tablet's keyboard types on at the field's end; sent, the line goes, and the reply in
    // big letters leaves the rows as they were.
    await run.run(parseKeyFile("key End\n"));
    run.typing = "field";
    await run.run(parseKeyFile("type uola\n"));
    run.typing = "keys";
    assert.strictEqual((await readable(run)).typed, "la mia cuola");
    await run.run(parseKeyFile("key Enter\n"));
    keys += "type la mia sc\nkey Left\nkey Backspace\nkey End\ntype uola\nkey Enter\n";
    assert.deepStrictEqual(await readable(run), { rows: dialogue, typed: "" });
    assert.strictEqual(await run.page.$eval("#typing", (e) => e.value), "");

    await run.run(parseKeyFile("key F1\nline il cane\n"));
    keys += "key F1\nline il cane\n";
    // What each key does, as the page's own keys name it (the program's key list).
    const names = await run.page.$$eval("#keys button", (keys) => keys.map((key) => key.title));
    const { rows: keyRows } = await readable(run);
    assert.strictEqual(keyRows.length, 12, JSON.stringify(keyRows));
    assert.strictEqual(keyRows[0], "I TASTI FUNZIONE PERMETTONO DI:");
    for (let n = 1; n <= 10; ++n) {
      const row = keyRows[n];
      const what = names[n - 1].trim();
      assert.ok(row.startsWith("F" + n) && row.endsWith(what), `"${row}" is not F${n} ${what}`);
    }
    assert.strictEqual(keyRows[11], "PREMI UN TASTO");

    await run.run(parseKeyFile("key x\nkey F2\nline x\n"));
    keys += "key x\nkey F2\nline x\n";
    // The help text's words, its quotes aside, up to the line "fine" that ends it.
    const helpLines = fs
      .readFileSync(path.join(__dirname, "../../data/obbi"), "utf8")
      .replace(/"/g, "")
      .split(/\r?\n/);
    const help = helpLines.slice(0, helpLines.indexOf("fine")).join(" ");
    assert.deepStrictEqual(words((await readable(run)).rows.join(" ")), [
      ...words(help),
      ..."PREMI UN TASTO".split(" "),
    ]);

    await run.run(parseKeyFile("key x\nkey F9\nline x\n"));
    keys += "key x\nkey F9\nline x\n";
    const { rows: shown } = await readable(run);
    assert.strictEqual(shown.at(-1), "Vuoi stampare tutto il dialogo? (S/N)");
    const dialogueRows = shown.slice(0, -1);
    assert.ok(dialogueRows.length >= 2, JSON.stringify(shown));
    assert.ok(
      hostTranscript(programB, keys).join("\n").includes(dialogueRows.join("\n")),
      `${JSON.stringify(dialogueRows)} is not the transcript`,
    );
    await sameAsHost(run, programB, keys + "shot s\n", "s");
    await run.close();
  },

  // The page shows its state to a driver only when the address asks with ?test=1.
  async "no test hooks without ?test=1"({ browser, server }) {
    const page = await browser.newPage();
    await page.goto(`${server.url}index.html?speed=0`, { waitUntil: "load" });
    await page.waitForFunction(
      () => document.getElementById("view").style.visibility === "visible",
    );
    assert.strictEqual(await page.evaluate(() => typeof window.dumo), "undefined");
    await page.close();
  },

  // The maskable icon is opaque and keeps every lit pixel of the face within the circle of
  // four fifths of its width that any launcher's shape leaves.
  async "the maskable icon keeps the face in the safe zone"({ pageDir }) {
    const icon = PNG.sync.read(fs.readFileSync(path.join(pageDir, "icon-maskable-512.png")));
    let farthest = 0;
    let lit = 0;
    for (let y = 0; y < icon.height; ++y) {
      for (let x = 0; x < icon.width; ++x) {
        const i = (y * icon.width + x) * 4;
        assert.strictEqual(icon.data[i + 3], 255, `transparent at ${x},${y}`);
        if (icon.data[i] > 0) {
          ++lit;
          farthest = Math.max(
            farthest,
            Math.hypot(x + 0.5 - icon.width / 2, y + 0.5 - icon.height / 2),
          );
        }
      }
    }
    assert.ok(lit > 1000, "no face");
    assert.ok(farthest <= icon.width * 0.4, `a lit pixel ${farthest} from the centre`);
    return `the face reaches ${Math.round((farthest / icon.width) * 100)}% of the width from the centre`;
  },

  // Nothing of the dialogue is kept: no cookies, no storage.
  async "nothing stored"({ browser, pageUrl }) {
    const run = await PageRun.open(browser, pageUrl("b"));
    await run.run(parseKeyFile("key x\nkey g\nline mi chiamo Anna\n"));
    const kept = await run.page.evaluate(() => ({
      cookies: document.cookie,
      local: localStorage.length,
      session: sessionStorage.length,
    }));
    assert.deepStrictEqual(kept, { cookies: "", local: 0, session: 0 });
    const { cookies } = await run.cdp.send("Network.getAllCookies");
    assert.deepStrictEqual(cookies, []);
    await run.close();
  },

  // While keys come, each frame asks for the next; a page left waiting for a key stops
  // asking, so it does no work at all. The frames asked for are counted over one second
  // after another until a second passes without one (60 frames end the asking).
  async "a page left waiting asks for no frames"({ browser, pageUrl }) {
    const count = () => {
      window.framesAsked = 0;
      const ask = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (f) => {
        ++window.framesAsked;
        return ask(f);
      };
    };
    const run = await PageRun.open(browser, pageUrl("b"), { beforeLoad: count });
    await run.run(parseKeyFile("key x\nkey g\nline mi chiamo Anna\n"));
    const asked = () => run.page.evaluate(() => window.framesAsked);
    const seconds = [];
    for (let before = await asked(); seconds.length < 10; ) {
      await new Promise((r) => setTimeout(r, 1000));
      const now = await asked();
      seconds.push(now - before);
      if (now === before) break;
      before = now;
    }
    assert.ok(seconds.at(-1) === 0, `frames asked, second by second: ${seconds.join(", ")}`);
    await run.close();
  },
};
