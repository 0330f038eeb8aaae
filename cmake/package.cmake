# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: dumopd_<version>_<arch>.deb with both editions. Built only when
# asked for (the `package` target), never by a plain build.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dumopd)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DUMO_MAINTAINER}")
# Debian requires a maintainer with an address: without one the package is refused, with
# a word on how to name one (cmake/package_check.cmake).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_check.cmake)
if(DUMO_HOMEPAGE)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DUMO_HOMEPAGE}")
endif()
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Printing opens libcups only at the first print, out of shlibdeps' sight: it is named
# here, and shlibdeps' findings are added after it.
if(DUMO_PRINTING)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2")
endif()
# The voice opens eSpeak NG only when it first speaks, so shlibdeps cannot see it; without
# it the voice is silent and all else works.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libespeak-ng1, espeak-ng-data")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "program that talks with children, in Italian")
set(CPACK_PACKAGE_DESCRIPTION "D.U.M.O. is a conversational program for children, in Italian,
for a classroom PC. Its character introduces itself, asks the child's name
and age, explains how to talk to it and then holds a free dialogue,
answering with prepared replies written in big letters that pass one by one
through its mouth. Function keys show three help texts for teachers, change
the speaker and the colours, and print the dialogue.
.
The package holds both editions of the program, dumopd-a and dumopd-b.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The same permissions whatever the umask of whoever builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)
