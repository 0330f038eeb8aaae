// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's 640x200 screen and the picture of it on the page.
//
// The screen canvas (#screen, never shown) holds the program's pixels exactly. The view
// canvas (#view) shows them at 4:3, as large as the page allows, centred on black, with
// the window's sharp scaling: the smallest whole-number enlargement that reaches the
// picture's size, with nearest neighbour, then a linear shrink to it, so no column or line
// of the screen is ever dropped and every edge stays within one device pixel. The fitting
// is the window's own rule, called in the program.
"use strict";

var DumoScreen = (function () {
  const WIDTH = 640;
  const HEIGHT = 200;

  // The picture's place in `width` x `height` device pixels, by the program's own rule
  // (platform/window_geometry.h, through `module._dumo_fit_screen`).
  function fitIn(module, width, height) {
    const part = (n) => module._dumo_fit_screen(width, height, n);
    return { x: part(0), y: part(1), width: part(2), height: part(3), across: part(4), down: part(5) };
  }

  // Halves `source` until a linear shrink to `width` x `height` takes it down by at most a
  // half, which reaches every pixel: halving averages pairs, so a thin line fades but
  // stays. Only a picture smaller than the screen needs it.
  function halved(source, width, height) {
    while (source.width >= 2 * width || source.height >= 2 * height) {
      const half = document.createElement("canvas");
      half.width = source.width >= 2 * width ? source.width / 2 : source.width;
      half.height = source.height >= 2 * height ? source.height / 2 : source.height;
      const context = half.getContext("2d");
      context.imageSmoothingEnabled = true;
      context.imageSmoothingQuality = "low";
      context.drawImage(source, 0, 0, half.width, half.height);
      source = half;
    }
    return source;
  }

  // Sizes the view canvas to `place`, in whole device pixels of a page of `ratio` device
  // pixels a CSS pixel, and the picture between to the whole enlargement.
  function size(viewCanvas, between, place, ratio) {
    viewCanvas.width = Math.max(1, place.width);
    viewCanvas.height = Math.max(1, place.height);
    const style = viewCanvas.style;
    style.left = place.x / ratio + "px";
    style.top = place.y / ratio + "px";
    style.width = place.width / ratio + "px";
    style.height = place.height / ratio + "px";
    style.visibility = "visible";
    between.width = WIDTH * Math.max(1, place.across);
    between.height = HEIGHT * Math.max(1, place.down);
  }

  // The view shows nothing until `fitWith(module)` gives it the program's fitting rule.
  function create(stage, screenCanvas, viewCanvas) {
    const screen = screenCanvas.getContext("2d");
    const image = screen.createImageData(WIDTH, HEIGHT);
    const view = viewCanvas.getContext("2d");
    const between = document.createElement("canvas");
    const betweenContext = between.getContext("2d");
    let module = null;
    let place = null;
    let drawPending = false;

    function layout() {
      if (!module) return;
      const ratio = window.devicePixelRatio || 1;
      const room = stage.getBoundingClientRect();
      place = fitIn(module, Math.floor(room.width * ratio), Math.floor(room.height * ratio));
      size(viewCanvas, between, place, ratio);
      draw();
    }

    // Sharp scaling, as the window's: each screen pixel becomes a whole block of device
    // pixels (nearest neighbour), then a linear filter shrinks that to the place.
    function draw() {
      drawPending = false;
      if (!place || place.width <= 0) return;
      betweenContext.imageSmoothingEnabled = false;
      betweenContext.drawImage(screenCanvas, 0, 0, between.width, between.height);
      view.imageSmoothingEnabled = true;
      view.imageSmoothingQuality = "low"; // linear
      view.drawImage(halved(between, place.width, place.height), 0, 0, place.width, place.height);
    }

    // `rgba`: `rows` rows of the screen from row `top`, four bytes a pixel.
    function present(rgba, top, rows) {
      image.data.set(rgba, top * WIDTH * 4);
      screen.putImageData(image, 0, 0, 0, top, WIDTH, rows);
      if (!drawPending) {
        drawPending = true;
        requestAnimationFrame(draw);
      }
    }

    function fitWith(fittingModule) {
      module = fittingModule;
      layout();
    }

    window.addEventListener("resize", layout);
    if (window.ResizeObserver) new ResizeObserver(layout).observe(stage);
    return { present, fitWith, layout };
  }

  return { create };
})();
