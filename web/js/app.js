// Starts the program in the page and answers its host's calls (Module.page, used by
// platform/web/web_host.cpp).
//
// The address may choose: ?edition=a (edition A; B otherwise), ?speed=N (pace of the
// drawing: 1 as designed, 2 twice as fast, 0 at once) and ?clock=YYYY-MM-DD HH:MM:SS
// (a virtual clock as the script host's: time passes only with the drawing and with
// dumo.pass(seconds), and a timed wait ends only through dumo.pass).
//
// window.dumo shows the program's state to whoever drives the page:
//   state    "loading", "running", "waiting" (for a key) or "ended";
//   waits    how many times the program has started waiting for a key;
//   whenWaiting(n)  resolves when the program waits for the (n+1)-th time, or has ended;
//   pass(seconds)   lets virtual time pass; true when it ended a timed wait.
// The page keeps nothing: no cookies, no storage, nothing sent.
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);
  const params = new URLSearchParams(location.search);
  const notices = [];

  function notice(text) {
    notices.push(text);
    $("notice").textContent = notices.join(" ");
    $("notice").hidden = false;
  }

  function edition() {
    const value = params.get("edition");
    if (value === null || value === "b" || value === "B") return "b";
    if (value === "a" || value === "A") return "a";
    notice('Edizione "' + value + '" sconosciuta: uso la B.');
    return "b";
  }

  function speed() {
    const value = params.get("speed");
    if (value === null) return 1;
    const n = Number(value);
    if (value.trim() !== "" && Number.isFinite(n) && n >= 0) return n;
    notice('Velocit\u00e0 "' + value + '" non valida: uso 1.');
    return 1;
  }

  const clock = params.get("clock") || "";

  const dumo = {
    state: "loading",
    waits: 0,
    edition: edition(),
    speed: speed(),
    whenWaiting,
    pass,
  };
  window.dumo = dumo;

  // Keys typed and not yet taken by the program.
  const inbox = [];
  // The program's wait for a key, while it lasts.
  let waiter = null;
  let passedSeconds = 0;
  const watchers = [];

  function setState(state) {
    dumo.state = state;
    if (state === "waiting") dumo.waits += 1;
    for (let i = watchers.length - 1; i >= 0; --i) {
      if (state === "ended" || (state === "waiting" && dumo.waits > watchers[i].after)) {
        watchers[i].resolve(state);
        watchers.splice(i, 1);
      }
    }
  }

  function whenWaiting(after) {
    if (dumo.state === "ended" || (dumo.state === "waiting" && dumo.waits > after)) {
      return Promise.resolve(dumo.state);
    }
    return new Promise((resolve) => watchers.push({ after, resolve }));
  }

  function wake() {
    if (!waiter) return;
    clearTimeout(waiter.timer);
    const resolve = waiter.resolve;
    waiter = null;
    setState("running");
    resolve();
  }

  function pass(seconds) {
    passedSeconds += seconds;
    if (waiter && waiter.timed) {
      wake();
      return true;
    }
    return false;
  }

  function deliver(key) {
    DumoSound.unlock();
    inbox.push(key);
    wake();
  }

  const screen = DumoScreen.create($("stage"), $("screen"), $("view"));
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
  $("fullscreen").addEventListener("click", toggleFullscreen);

  const keys = DumoKeys.attach(
    { deliver, running: () => dumo.state !== "ended", toggleFullscreen },
    $("typing"),
    $("stage"),
    $("keys"),
  );
  window.addEventListener("pointerdown", () => DumoSound.unlock());

  const page = {
    present: (rgba) => screen.present(rgba),
    waitForKey(timeoutMs, realClock) {
      if (inbox.length > 0) return Promise.resolve();
      return new Promise((resolve) => {
        const timed = timeoutMs >= 0;
        const timer = timed && realClock ? setTimeout(wake, timeoutMs) : 0;
        waiter = { resolve, timed, timer };
        setState("waiting");
      });
    },
    takeKey: () => inbox.shift() || null,
    takePassedSeconds() {
      const seconds = passedSeconds;
      passedSeconds = 0;
      return seconds;
    },
    beep: () => DumoSound.beep(),
    print: (bytes) => printing.offer(bytes),
    showEnd() {
      inbox.length = 0;
      $("ended").hidden = false;
      setState("ended");
      return new Promise((resolve) => {
        $("restart").onclick = () => {
          $("ended").hidden = true;
          setState("running");
          keys.focusField();
          resolve();
        };
      });
    },
  };

  createDumo({
    page,
    arguments: [dumo.edition, String(dumo.speed), clock],
    print: (text) => console.log(text),
    printErr(text) {
      console.warn(text);
      if (/clock/.test(text)) notice('Orologio "' + clock + '" non valido: uso quello vero.');
    },
  }).then(() => {
    if (dumo.state === "loading") setState("running");
  });

  // Offline after one visit, installable: the service worker keeps the page's files.
  if ("serviceWorker" in navigator && /^https?:$/.test(location.protocol)) {
    navigator.serviceWorker.register("sw.js").catch((e) => console.warn("dumo: no offline copy:", e));
  }
})();
