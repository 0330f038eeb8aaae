// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fitting rule, called by the page (web/js/screen.js), so that the page and
// the window place the picture alike.
#include <emscripten.h>

#include "platform/window_geometry.h"

// Part `part` of the picture's place in `width` x `height` device pixels: 0 its left, 1 its
// top, 2 its width, 3 its height; 4 and 5 the whole number of device pixels each screen
// pixel becomes across and down before the linear filter shrinks it to that size (0 where
// the picture is smaller than the screen). 0 for any other part.
extern "C" EMSCRIPTEN_KEEPALIVE int dumo_fit_screen(int width, int height, int part) {
    using namespace dumo::platform;
    const PixelRect place = fitScreen(width, height);
    const PixelSize prescale = sharpPrescale(PixelSize{place.width, place.height});
    switch (part) {
        case 0:
            return place.x;
        case 1:
            return place.y;
        case 2:
            return place.width;
        case 3:
            return place.height;
        case 4:
            return prescale.width;
        case 5:
            return prescale.height;
        default:
            return 0;
    }
}
