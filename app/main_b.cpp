// SPDX-FileCopyrightText: 2026 The DUMOPD developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Edition B of the program: the entry point and the window it opens.
#include "app/program.h"
#include "app/window_entry.h"

int main(int argc, char** argv) {
    return dumo::app::runProgram(argc, argv, dumo::engine::Edition::B, dumo::app::openWindow,
                                 dumo::platform::printOnDefaultDestination);
}
