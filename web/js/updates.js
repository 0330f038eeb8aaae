// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Offline after one visit, installable, and up to date: the service worker (sw.js) keeps
// the page's files. When a new build has been fetched whole, the page says so, calmly, and
// moves to it at its next start (the page opened again, or "Ricomincia") or when the
// user taps "Aggiorna"; never in the middle of a dialogue.
export const DumoUpdates = (function () {
  // Starts the worker when `ready` resolves; `show(text, buttonText, onTap)` puts a
  // notice on the page.
  function watch(ready, show) {
    const workers = navigator.serviceWorker;
    if (!workers || !/^https?:$/.test(location.protocol)) return { startingAgain: () => false };
    let registration = null;
    let moving = false;

    // The waiting worker takes over; the page opens again on it.
    function moveToNewBuild() {
      if (!registration || !registration.waiting || moving) return false;
      moving = true;
      workers.addEventListener("controllerchange", () => location.reload());
      registration.waiting.postMessage("take over");
      return true;
    }

    function offer() {
      show(
        "C'\u00e8 una nuova versione di D.U.M.O.: si aprir\u00e0 al prossimo avvio.",
        "Aggiorna",
        moveToNewBuild,
      );
    }

    function followInstall(worker) {
      worker.addEventListener("statechange", () => {
        if (worker.state === "installed" && workers.controller) offer();
      });
    }

    ready
      .then(() => workers.register("sw.js"))
      .then((r) => {
        registration = r;
        // A build fetched on an earlier visit: this is the next start.
        if (r.waiting && workers.controller) {
          moveToNewBuild();
          return;
        }
        if (r.installing) followInstall(r.installing);
        if (workers.controller) r.update().catch(() => {}); // offline: no news
        r.addEventListener("updatefound", () => followInstall(r.installing));
      })
      .catch((e) => console.warn("dumo: no offline copy:", e));

    // "Ricomincia" is a start too: true when the page opens again on the new build.
    return { startingAgain: moveToNewBuild };
  }

  return { watch };
})();
