// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program in the page and answers its host's calls (Module.page, used by
// platform/web/web_host.cpp).
//
// The address may choose: ?edition=a (edition A; B otherwise), ?speed=N (as --speed),
// ?voice=1 (as --voice; F12 and the button "Voce" turn it on and off) and
// ?clock=YYYY-MM-DD HH:MM:SS (as --clock: a virtual clock as the script host's, where time
// passes only with the drawing and with dumo.pass(seconds), the page's form of a key
// file's "wait"). The program reads them by its command line's rules (app/page_address.h)
// and says on the page what it refuses.
//
// With ?test=1 in the address (and only then), window.dumo shows the program's state to
// whoever drives the page (tests/web):
//   state    "loading", "running", "waiting" (for a key) or "ended";
//   waits    how many times the program has started waiting for a key, or has taken the
//            keys of a line being typed in its wait and waits on (takenInWait);
//   waitLeft seconds of dumo.pass still to pass;
//   beeps    how many beeps the program has asked for;
//   takenInWait  how many keys the program's wait took without waking it;
//   busyMs   how long the program ran between the last key it was woken by and its next
//            wait (for the benchmark);
//   whenWaiting(n)  resolves when the program waits for the (n+1)-th time with no time
//                   left to pass, or has ended;
//   flushScreen()   puts what the program presented since the last animation frame on
//                   the page at once (the canvases, the screen's words, the typed line,
//                   the texts for screen readers), as the next frame would;
//   pass(seconds)   lets virtual time pass while the program waits, as a key file's
//                   "wait": a timed wait takes what it needs and leaves the rest to the
//                   waits that follow; a wait without a time takes it all.
// The page keeps nothing: no cookies, no storage, nothing sent.
import { DumoFrame } from "./next_frame.js";
import { DumoScreen } from "./screen.js";
import { DumoScreenText } from "./screen_text.js";
import { DumoSound, DumoVoice } from "./sound.js";
import { DumoKeys } from "./keys.js";
import { DumoPrinting } from "./printing.js";
import { DumoUpdates } from "./updates.js";

(function () {
  const $ = (id) => document.getElementById(id);
  const notices = [];

  function notice(text) {
    notices.push(text);
    $("notice").textContent = notices.join(" ");
    $("notice").hidden = false;
  }

  const dumo = {
    state: "loading",
    waits: 0,
    waitLeft: 0,
    busyMs: 0,
    beeps: 0,
    takenInWait: 0,
    whenWaiting,
    pass,
    flushScreen: () => DumoFrame.flush(),
  };
  if (new URLSearchParams(location.search).get("test") === "1") window.dumo = dumo;

  // Keys typed and not yet taken by the program.
  const inbox = [];
  // The program's wait for a key, while it lasts.
  let waiter = null;
  let passedSeconds = 0;
  const watchers = [];

  function settled(after) {
    return (
      dumo.state === "ended" ||
      (dumo.state === "waiting" && dumo.waits > after && dumo.waitLeft === 0)
    );
  }

  let wokenAt = 0;

  function setState(state) {
    if (state === "waiting" && wokenAt) dumo.busyMs = performance.now() - wokenAt;
    if (state === "running") wokenAt = performance.now();
    dumo.state = state;
    if (state === "waiting") dumo.waits += 1;
    notify();
  }

  function notify() {
    for (let i = watchers.length - 1; i >= 0; --i) {
      if (settled(watchers[i].after)) {
        watchers[i].resolve(dumo.state);
        watchers.splice(i, 1);
      }
    }
  }

  function whenWaiting(after) {
    if (settled(after)) return Promise.resolve(dumo.state);
    return new Promise((resolve) => watchers.push({ after, resolve }));
  }

  // Ends the program's wait: true when a key came, false when its time was up. The
  // program runs on at once, until its next wait.
  function wake(typed) {
    if (!waiter) return;
    clearTimeout(waiter.timer);
    const resume = waiter.resume;
    waiter = null;
    setState("running");
    resume(typed);
  }

  // The virtual time left to pass goes to the waiting program, as much as its wait takes.
  function spendWaitLeft() {
    if (!waiter || waiter.realClock || dumo.waitLeft <= 0) return;
    const spent = Math.min(dumo.waitLeft, waiter.secondsLeft);
    dumo.waitLeft -= spent;
    waiter.secondsLeft -= spent;
    passedSeconds += spent;
    if (waiter.secondsLeft <= 0) wake(false);
  }

  // The virtual time passed since the program last took it.
  function takePassedSeconds() {
    const seconds = passedSeconds;
    passedSeconds = 0;
    return seconds;
  }

  function pass(seconds) {
    dumo.waitLeft += seconds;
    spendWaitLeft();
    notify();
  }

  function deliver(key) {
    DumoSound.unlock();
    if (waiter && waiter.inWait && inbox.length === 0) {
      const kept = keepInWait(key);
      if (kept === TAKEN) return;
      if (kept === REFUSED) inbox.push(key);
    } else {
      inbox.push(key);
    }
    wake(true);
  }

  // What the program's wait made of a key handed to it (platform/web/page_keys_in_wait.h).
  const REFUSED = 0;
  const TAKEN = 2;

  // A wait that takes keys without ending (a line being typed: its characters and editing
  // keys) gets a key by a plain call, with no unwinding and rewinding of the program; the
  // program wakes for a key it does not take. A text of more characters (a paste, a
  // composition) goes through the inbox.
  function keepInWait(key) {
    const text = key.text;
    const point = text === undefined ? 0 : text.codePointAt(0);
    if (text !== undefined && text.length !== (point > 0xffff ? 2 : 1)) return REFUSED;
    wokenAt = performance.now();
    const code = text === undefined ? key.code : 0;
    const kept = module._page_keys_in_wait(waiter.inWait, code, point, takePassedSeconds());
    if (kept === TAKEN) {
      dumo.takenInWait += 1;
      setState("waiting");
    }
    return kept;
  }

  const screen = DumoScreen.create($("stage"), $("screen"), $("view"));
  const screenText = DumoScreenText.create($("screen-text"));
  const printing = DumoPrinting.create({
    bar: $("printed"),
    link: $("download"),
    printButton: $("print"),
    closeButton: $("close-printed"),
    printText: $("print-text"),
  });

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  }

  const keys = DumoKeys.attach(
    { deliver, running: () => dumo.state !== "ended", toggleFullscreen },
    $("typing"),
    $("stage"),
    $("keys"),
    $("voice"),
  );
  window.addEventListener("pointerdown", () => DumoSound.unlock());
  // The page follows the part of it that can be seen: when a soft keyboard lies over it,
  // the page takes only the room above, so the picture and the line being typed stay in
  // view; on a short page the key bar keeps to one row.
  function followViewport() {
    const seen = window.visualViewport ? window.visualViewport.height : window.innerHeight;
    document.body.style.height = seen < window.innerHeight ? seen + "px" : "";
    document.body.classList.toggle("short", seen < 480);
  }
  if (window.visualViewport) window.visualViewport.addEventListener("resize", followViewport);
  window.addEventListener("resize", followViewport);
  followViewport();
  // Where the browser has no full screen (iPhones), no button for it.
  $("fullscreen").hidden = !document.documentElement.requestFullscreen;
  // After a button of the page, the keys go to the program again.
  $("fullscreen").addEventListener("click", () => {
    toggleFullscreen();
    keys.focusField();
  });
  for (const id of ["download", "print", "close-printed"]) {
    $(id).addEventListener("click", () => keys.focusField());
  }

  // The service worker starts once the title is up, so that its copies do not compete
  // with the first load.
  const updates = DumoUpdates.watch(whenWaiting(0), (text, label, onTap) => {
    $("update-text").textContent = text;
    $("update-now").textContent = label;
    $("update-now").onclick = onTap;
    $("update").hidden = false;
  });

  // The character's texts for screen readers: the last few, the newest last. They reach
  // the page with the next frame, with the big letters they go with, and once the last few
  // are there the oldest's paragraph takes the newest text.
  const SAID_KEPT = 12;
  const toSay = [];
  function writeSaid() {
    const said = $("said");
    for (const text of toSay.splice(0)) {
      let line = said.firstElementChild;
      if (said.childElementCount >= SAID_KEPT) {
        line.remove();
      } else {
        line = document.createElement("p");
      }
      line.textContent = text;
      said.appendChild(line);
    }
  }

  function announce(text) {
    toSay.push(text);
    DumoFrame.onNext(writeSaid);
  }

  let toldNoVoice = false;

  // The program's new screen is taken from it at the next frame (platform/web/page_frame.h);
  // the picture, the words and the typed line it hands over go on the page with that frame.
  let frameSource = 0;
  function takeFrame() {
    module._page_show_frame(frameSource);
  }

  const page = {
    notice,
    announce,
    frameWanted(source) {
      frameSource = source;
      DumoFrame.onNext(takeFrame);
    },
    screenRow: (row, text) => screenText.row(row, text),
    typedLine: (text) => keys.showLine(text),
    present: (rgba, top, rows) => screen.present(rgba, top, rows),
    // Calls `resume(typed)` when the wait is over, at once when a key is already there;
    // `inWait` (0: none) is the wait's way to take keys without ending.
    waitForKey(timeoutMs, realClock, inWait, resume) {
      if (inbox.length > 0) {
        resume(true);
        return;
      }
      const timed = timeoutMs >= 0;
      const timer = timed && realClock ? setTimeout(() => wake(false), timeoutMs) : 0;
      waiter = {
        resume,
        realClock,
        timer,
        secondsLeft: timed ? timeoutMs / 1000 : Infinity,
        inWait,
      };
      spendWaitLeft();
      if (waiter) setState("waiting");
    },
    takeKey: () => inbox.shift() || null,
    takePassedSeconds,
    beep() {
      dumo.beeps += 1;
      DumoSound.beep();
    },
    speak(text, pace) {
      DumoVoice.speak(text, pace);
      if (text && !toldNoVoice && DumoVoice.lacksItalian()) {
        toldNoVoice = true;
        notice("Questo browser non ha una voce italiana: D.U.M.O. scrive soltanto.");
      }
    },
    showVoice(on) {
      $("voice").setAttribute("aria-pressed", on ? "true" : "false");
    },
    print: (bytes) => printing.offer(bytes),
    showEnd() {
      inbox.length = 0;
      $("ended").hidden = false;
      $("restart").focus();
      setState("ended");
      return new Promise((resolve) => {
        $("restart").onclick = () => {
          if (updates.startingAgain()) return; // the page opens again on the new build
          $("ended").hidden = true;
          setState("running");
          keys.focusField();
          resolve();
        };
      });
    },
  };

  const module = {
    page,
    onRuntimeInitialized: () => screen.fitWith(module),
    arguments: [location.search],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
  createDumo(module).then(
    () => {
      if (dumo.state === "loading") setState("running");
    },
    (e) => {
      console.warn("dumo:", e);
      notice("Il programma non si \u00e8 potuto caricare: riprova a aprire la pagina.");
    },
  );
})();
