// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's 640x200 screen and the picture of it on the page.
//
// The screen canvas (#screen, never shown) holds the program's pixels exactly. The view
// canvas (#view) shows them at 4:3, as large as the page allows, centred on black, with
// "sharp bilinear" scaling: a whole-number enlargement with nearest neighbour, then a
// linear stretch over the remaining fraction, so no column or line of the screen is ever
// dropped at any size. The fitting is the window's: whole vertical scale where it fits.
"use strict";

var DumoScreen = (function () {
  const WIDTH = 640;
  const HEIGHT = 200;

  // The width of a 4:3 picture `height` pixels tall, rounded to the nearest pixel.
  function fourThirdsWidth(height) {
    return Math.floor((4 * height + 1) / 3);
  }

  // The picture's place in `width` x `height` device pixels: the largest whole number of
  // lines per screen line that fits at 4:3, centred; below one, a 4:3 fit.
  function fit(width, height) {
    if (width <= 0 || height <= 0) return { x: 0, y: 0, width: 0, height: 0 };
    let w = 0;
    let h = 0;
    for (let scale = Math.floor(height / HEIGHT); scale >= 1; --scale) {
      if (fourThirdsWidth(scale * HEIGHT) <= width) {
        h = scale * HEIGHT;
        w = fourThirdsWidth(h);
        break;
      }
    }
    if (h === 0) {
      h = Math.min(height, Math.floor((width * 3) / 4));
      w = fourThirdsWidth(h);
    }
    return { x: Math.floor((width - w) / 2), y: Math.floor((height - h) / 2), width: w, height: h };
  }

  // The whole-number enlargement before the linear stretch to `size` pixels.
  function prescale(size, source) {
    return Math.max(1, Math.floor(size / source));
  }

  function create(stage, screenCanvas, viewCanvas) {
    const screen = screenCanvas.getContext("2d");
    const image = screen.createImageData(WIDTH, HEIGHT);
    const view = viewCanvas.getContext("2d");
    const between = document.createElement("canvas");
    const betweenContext = between.getContext("2d");
    let place = null;
    let drawPending = false;

    // Sizes the view canvas to whole device pixels of the room the stage has.
    function layout() {
      const ratio = window.devicePixelRatio || 1;
      const room = stage.getBoundingClientRect();
      place = fit(Math.floor(room.width * ratio), Math.floor(room.height * ratio));
      viewCanvas.width = Math.max(1, place.width);
      viewCanvas.height = Math.max(1, place.height);
      viewCanvas.style.left = place.x / ratio + "px";
      viewCanvas.style.top = place.y / ratio + "px";
      viewCanvas.style.width = place.width / ratio + "px";
      viewCanvas.style.height = place.height / ratio + "px";
      between.width = WIDTH * prescale(place.width, WIDTH);
      between.height = HEIGHT * prescale(place.height, HEIGHT);
      draw();
    }

    // Halves `source` until a linear stretch to `width` x `height` shrinks it by at most
    // a half, which reaches every pixel: halving averages pairs, so a thin line fades but
    // stays.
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

    window.addEventListener("resize", layout);
    if (window.ResizeObserver) new ResizeObserver(layout).observe(stage);
    layout();
    return { present };
  }

  return { create };
})();
