// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Printing from the page: the transcript as the program prints it (UTF-8, lines ending in
// CR LF) is saved as dialogo.txt, and the bar that appears offers it again and through
// the browser's print dialog. Nothing is sent anywhere.
export const DumoPrinting = (function () {
  function create(elements) {
    const { bar, link, printButton, closeButton, printText } = elements;
    let url = null;

    // Offers `bytes`; false when the browser refuses to make a file of them.
    function offer(bytes) {
      try {
        const file = new Blob([bytes], { type: "text/plain;charset=utf-8" });
        const next = URL.createObjectURL(file);
        if (url) URL.revokeObjectURL(url);
        url = next;
        link.href = url;
        printText.textContent = new TextDecoder().decode(bytes).replace(/\r\n/g, "\n");
        bar.hidden = false;
        link.click();
        return true;
      } catch (e) {
        console.warn("dumo: the dialogue could not be saved:", e);
        return false;
      }
    }

    printButton.addEventListener("click", () => window.print());
    closeButton.addEventListener("click", () => {
      bar.hidden = true;
    });
    return { offer };
  }

  return { create };
})();
