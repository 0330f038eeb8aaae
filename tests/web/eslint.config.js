// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ESLint for the page's JavaScript (web/) and its tests (tests/web/), run from the top of
// the tree by scripts/check-format.sh: the recommended rules, each file with the globals
// of where it runs.
"use strict";

const js = require("@eslint/js");
const globals = require("globals");

// The page's scripts share the page's global scope: each defines one of these.
const pageScripts = {
  DumoScreen: "readonly",
  DumoSound: "readonly",
  DumoVoice: "readonly",
  DumoKeyTable: "readonly",
  DumoKeys: "readonly",
  DumoPrinting: "readonly",
  DumoUpdates: "readonly",
  createDumo: "readonly",
};

module.exports = [
  { ignores: ["**/node_modules/**", "build/**"] },
  js.configs.recommended,
  {
    files: ["web/js/**/*.js"],
    languageOptions: { sourceType: "script", globals: { ...globals.browser, ...pageScripts } },
    // A script's one global is used by the scripts after it, and declared here too.
    rules: {
      "no-unused-vars": ["error", { vars: "local" }],
      "no-redeclare": ["error", { builtinGlobals: false }],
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
