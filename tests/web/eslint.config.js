// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ESLint for the page's JavaScript (web/) and its tests (tests/web/), run from the top of
// the tree by scripts/check-format.sh: the recommended rules, each file with the globals
// of where it runs.
"use strict";

const js = require("@eslint/js");
const globals = require("globals");

module.exports = [
  { ignores: ["**/node_modules/**", "build/**"] },
  js.configs.recommended,
  {
    files: ["web/js/**/*.js"],
    // Modules that import each other; createDumo is the program's, from the classic
    // script dumo.js that Emscripten writes.
    languageOptions: {
      sourceType: "module",
      globals: { ...globals.browser, createDumo: "readonly" },
    },
  },
  {
    files: ["web/sw.js"],
    languageOptions: { sourceType: "script", globals: { ...globals.serviceworker } },
  },
  {
    files: ["tests/web/**/*.js"],
    // Functions handed to the page run there, with its globals.
    languageOptions: {
      sourceType: "commonjs",
      globals: { ...globals.node, ...globals.browser, dumo: "readonly" },
    },
  },
];
