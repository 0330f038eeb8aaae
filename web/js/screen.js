// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's 640x200 screen and the picture of it on the page.
//
// The screen canvas (#screen, never shown) holds the program's pixels exactly, as they
// stood at the last animation frame (js/next_frame.js). The view
// canvas (#view) shows them at 4:3, as large as the page allows, centred on black, with
// the window's sharp scaling: the smallest whole-number enlargement that reaches the
// picture's size, with nearest neighbour, then a linear shrink to it, so no column or line
// of the screen is ever dropped and every edge stays within one device pixel. The fitting
// is the window's own rule, called in the program.
import { DumoFrame } from "./next_frame.js";

export const DumoScreen = (function () {
  const WIDTH = 640;
  const HEIGHT = 200;

  // The picture's place in `width` x `height` device pixels, by the program's own rule
  // (platform/window_geometry.h, through `module._dumo_fit_screen`).
  function fitIn(module, width, height) {
    const part = (n) => module._dumo_fit_screen(width, height, n);
    return {
      x: part(0),
      y: part(1),
      width: part(2),
      height: part(3),
      across: part(4),
      down: part(5),
    };
  }

  // For each of `target` pixels along an axis of `source` (target < source), the source
  // pixels it covers and how much of each: [[index, weight], ...], weights summing to 1.
  function coverage(source, target) {
    const step = source / target;
    return Array.from({ length: target }, (_, i) => {
      const parts = [];
      for (let from = i * step, j = Math.floor(from); from < (i + 1) * step - 1e-9; from = ++j) {
        parts.push([j, (Math.min(j + 1, (i + 1) * step) - from) / step]);
      }
      return parts;
    });
  }

  // The screen `rgba` (WIDTH x HEIGHT) averaged down to `width` x `height`, where each is at
  // most the screen's: each pixel is the mean of the screen pixels it covers, as in the
  // window, so a thin line fades but never vanishes.
  function averaged(rgba, width, height) {
    const across = coverage(WIDTH, width);
    const down = coverage(HEIGHT, height);
    const rows = new Float32Array(width * HEIGHT * 3);
    for (let y = 0; y < HEIGHT; ++y) {
      for (let x = 0; x < width; ++x) {
        for (const [from, weight] of across[x]) {
          for (let c = 0; c < 3; ++c)
            rows[(y * width + x) * 3 + c] += rgba[(y * WIDTH + from) * 4 + c] * weight;
        }
      }
    }
    const out = new ImageData(width, height);
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        for (let c = 0; c < 3; ++c) {
          let sum = 0;
          for (const [from, weight] of down[y]) sum += rows[(from * width + x) * 3 + c] * weight;
          out.data[(y * width + x) * 4 + c] = Math.round(sum);
        }
        out.data[(y * width + x) * 4 + 3] = 255;
      }
    }
    return out;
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
    between.width = place.across ? WIDTH * place.across : place.width;
    between.height = place.down ? HEIGHT * place.down : place.height;
  }

  // The screen (its 2D context `screen`) averaged into the canvas `small` along each axis
  // where `place` is smaller than the screen; returns `small`.
  function averagedInto(small, screen, place) {
    const width = place.across ? WIDTH : place.width;
    const height = place.down ? HEIGHT : place.height;
    small.width = width;
    small.height = height;
    const pixels = screen.getImageData(0, 0, WIDTH, HEIGHT).data;
    small.getContext("2d").putImageData(averaged(pixels, width, height), 0, 0);
    return small;
  }

  // The view shows nothing until `fitWith(module)` gives it the program's fitting rule.
  function create(stage, screenCanvas, viewCanvas) {
    const screen = screenCanvas.getContext("2d");
    const image = screen.createImageData(WIDTH, HEIGHT);
    const view = viewCanvas.getContext("2d");
    const between = document.createElement("canvas");
    const betweenContext = between.getContext("2d");
    const small = document.createElement("canvas");
    let module = null;
    let place = null;
    // The rows of `image` not yet on the screen canvas: they go there once a frame, however
    // many times the program presented them in between.
    let staleTop = HEIGHT;
    let staleBottom = 0;

    function layout() {
      if (!module) return;
      const ratio = window.devicePixelRatio || 1;
      const room = stage.getBoundingClientRect();
      place = fitIn(module, Math.floor(room.width * ratio), Math.floor(room.height * ratio));
      size(viewCanvas, between, place, ratio);
      putStaleRows();
      drawView(0, HEIGHT);
    }

    // At a frame: the rows presented since the last one go on the screen canvas, and the
    // view is drawn again where it shows them.
    function draw() {
      const top = staleTop;
      const bottom = staleBottom;
      putStaleRows();
      drawView(top, bottom);
    }

    // Sharp scaling, as the window's: each screen pixel becomes a whole block of device
    // pixels (nearest neighbour), then a linear filter shrinks that to the place. Along an
    // axis where the place is smaller than the screen, the screen is averaged instead, and
    // the whole view is drawn. Otherwise only the band that shows screen rows `top` to
    // `bottom` (excluded) is: the whole drawing under a clip, so that each pixel in the band
    // is the one the whole drawing gives, and a key's row of text costs a few rows of the
    // view. The linear filter reads a pixel beyond the band's rows at most, so a band of
    // the view two rows wider on each side takes all that changed.
    function drawView(top, bottom) {
      if (!place || place.width <= 0 || top >= bottom) return;
      const sharp = place.across && place.down;
      const source = sharp ? screenCanvas : averagedInto(small, screen, place);
      const [from, to] = sharp ? [top, bottom] : [0, HEIGHT];
      betweenContext.imageSmoothingEnabled = false;
      drawClipped(
        betweenContext,
        between.width,
        (from * between.height) / HEIGHT,
        (to * between.height) / HEIGHT,
        () => betweenContext.drawImage(source, 0, 0, between.width, between.height),
      );
      view.imageSmoothingEnabled = true;
      view.imageSmoothingQuality = "low"; // linear
      const viewFrom = Math.max(0, Math.floor((from * place.height) / HEIGHT) - 2);
      const viewTo = Math.min(place.height, Math.ceil((to * place.height) / HEIGHT) + 2);
      drawClipped(view, place.width, viewFrom, viewTo, () =>
        view.drawImage(between, 0, 0, place.width, place.height),
      );
    }

    // Runs `drawing` on `context` with only rows `from` to `to` (excluded), `width` wide,
    // drawn on.
    function drawClipped(context, width, from, to, drawing) {
      context.save();
      context.beginPath();
      context.rect(0, from, width, to - from);
      context.clip();
      drawing();
      context.restore();
    }

    // Puts the rows presented since the last frame on the screen canvas.
    function putStaleRows() {
      if (staleTop >= staleBottom) return;
      screen.putImageData(image, 0, 0, 0, staleTop, WIDTH, staleBottom - staleTop);
      staleTop = HEIGHT;
      staleBottom = 0;
    }

    // `rgba`: `rows` rows of the screen from row `top`, four bytes a pixel, handed over as
    // the frame takes the program's screen; they reach the canvases in the same frame.
    function present(rgba, top, rows) {
      image.data.set(rgba, top * WIDTH * 4);
      staleTop = Math.min(staleTop, top);
      staleBottom = Math.max(staleBottom, top + rows);
      DumoFrame.onNext(draw);
    }

    function fitWith(fittingModule) {
      module = fittingModule;
      layout();
    }

    window.addEventListener("resize", layout);
    // A canvas whose context was lost comes back blank, and is drawn again whole.
    for (const canvas of [viewCanvas, between]) canvas.addEventListener("contextrestored", layout);
    if (window.ResizeObserver) new ResizeObserver(layout).observe(stage);
    return { present, fitWith, layout };
  }

  return { create };
})();
