# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it builds the package: Debian wants a maintainer with an address,
# and none is made up.
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
  message(FATAL_ERROR "the package needs a maintainer: configure with "
    "-DDUMO_MAINTAINER=\"Name <address>\" (for scripts/package.sh and scripts/release.sh: "
    "DUMO_MAINTAINER=\"Name <address>\" in the environment)")
endif()
