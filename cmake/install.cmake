# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where, under any prefix, and the Debian package made of it
# (`cmake --build DIR --target package`, or scripts/package.sh).

# Who publishes the program: nothing is made up where these are left empty. Without a
# homepage the package and the AppStream data have no link; the package needs a maintainer.
set(DUMO_HOMEPAGE "" CACHE STRING "Where the program is published (https://...), if anywhere")
set(DUMO_MAINTAINER "" CACHE STRING "Maintainer of the Debian package: \"Name <address>\"")
# The AppStream id, in reverse-DNS form: the domain the project means to publish under.
set(DUMO_APP_ID org.dumopd.dumopd)

# The date of the sources, for the manual pages, the changelog and the AppStream release:
# SOURCE_DATE_EPOCH (the scripts set it from the last commit), else the last commit's.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${CMAKE_CURRENT_SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(commit_time)
    set(ENV{SOURCE_DATE_EPOCH} ${commit_time})
  endif()
endif()
string(TIMESTAMP DUMO_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP DUMO_RELEASE_TIME "%a, %d %b %Y %H:%M:%S +0000" UTC)

set(DUMO_INSTALLED_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/dumopd)
set(DUMO_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(DUMO_GENERATED_DIR ${CMAKE_BINARY_DIR}/packaging)

install(FILES data/obbi data/dida data/manu DESTINATION ${CMAKE_INSTALL_DATADIR}/dumopd)

# A menu entry for each edition; its comment says what the edition does differently, so a
# teacher knows which to choose.
set(DUMO_EDITION_COMMENT_A "Edizione A: nelle risposte in maiuscolo le lettere accentate restano minuscole (CITTà), un dato scritto male riceve l'avviso «Ricominciare da capo», dei testi per l'insegnante (F2, F3, F4) mostra solo la prima parte.")
set(DUMO_EDITION_COMMENT_B "Edizione B: nelle risposte in maiuscolo anche le lettere accentate sono maiuscole (CITTÀ), un dato scritto male riceve l'avviso «Cominciare da capo», i testi per l'insegnante (F2, F3, F4) si mostrano per intero, fino alla riga «fine».")
foreach(DUMO_EDITION A B)
  string(TOLOWER ${DUMO_EDITION} DUMO_EDITION_LOWER)
  set(DUMO_EDITION_COMMENT ${DUMO_EDITION_COMMENT_${DUMO_EDITION}})
  configure_file(${DUMO_PACKAGING_DIR}/dumopd.desktop.in
    ${DUMO_GENERATED_DIR}/dumopd-${DUMO_EDITION_LOWER}.desktop @ONLY)
  install(FILES ${DUMO_GENERATED_DIR}/dumopd-${DUMO_EDITION_LOWER}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endforeach()

# The homepage's link and the screenshot published there, when there is one.
set(DUMO_METAINFO_LINKS "")
if(DUMO_HOMEPAGE)
  string(CONCAT DUMO_METAINFO_LINKS "\n  <url type=\"homepage\">${DUMO_HOMEPAGE}</url>\n"
    "  <screenshots>\n    <screenshot type=\"default\">\n"
    "      <image>${DUMO_HOMEPAGE}/screenshots/conversation.png</image>\n"
    "      <caption>Una risposta che passa dalla bocca di D.U.M.O. in grandi lettere</caption>\n"
    "    </screenshot>\n  </screenshots>")
endif()
configure_file(${DUMO_PACKAGING_DIR}/dumopd.metainfo.xml.in
  ${DUMO_GENERATED_DIR}/${DUMO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${DUMO_GENERATED_DIR}/${DUMO_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons, drawn at build time by the program itself.
set(DUMO_ICON_SIZES 16 32 48 64 128 256)
set(DUMO_BUILT_FILES "")
foreach(size ${DUMO_ICON_SIZES})
  set(folder ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps)
  add_custom_command(OUTPUT ${folder}/dumopd.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND dumopd-icon ${size} ${folder}/dumopd.png
    DEPENDS dumopd-icon
    COMMENT "Drawing the ${size}x${size} icon")
  list(APPEND DUMO_BUILT_FILES ${folder}/dumopd.png)
endforeach()
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Debian wants manual pages and the changelog compressed, without a time stamp.
function(dumo_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9nc ${source} > ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${output}")
  set(DUMO_BUILT_FILES ${DUMO_BUILT_FILES} ${output} PARENT_SCOPE)
endfunction()

# The manual, in English and in Italian; `man dumopd-a` and `man dumopd-b` find it too.
foreach(language en it)
  if(language STREQUAL en)
    set(template dumopd.6.in)
    set(folder man6)
  else()
    set(template dumopd.${language}.6.in)
    set(folder ${language}/man6)
  endif()
  set(page ${DUMO_GENERATED_DIR}/man/${folder}/dumopd.6)
  configure_file(${DUMO_PACKAGING_DIR}/${template} ${page} @ONLY)
  dumo_gzip(${page} ${page}.gz)
  file(CREATE_LINK dumopd.6.gz ${DUMO_GENERATED_DIR}/man/${folder}/dumopd-a.6.gz SYMBOLIC)
  file(CREATE_LINK dumopd.6.gz ${DUMO_GENERATED_DIR}/man/${folder}/dumopd-b.6.gz SYMBOLIC)
  install(FILES ${page}.gz
    ${DUMO_GENERATED_DIR}/man/${folder}/dumopd-a.6.gz
    ${DUMO_GENERATED_DIR}/man/${folder}/dumopd-b.6.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/${folder})
endforeach()

# The changelog's top entry takes the version, the maintainer and the date from here.
set(DUMO_CHANGELOG_BY "${DUMO_MAINTAINER}")
if(NOT DUMO_CHANGELOG_BY)
  set(DUMO_CHANGELOG_BY "The DUMOPD developers")
endif()
configure_file(${DUMO_PACKAGING_DIR}/changelog.in ${DUMO_GENERATED_DIR}/changelog @ONLY)
dumo_gzip(${DUMO_GENERATED_DIR}/changelog ${DUMO_GENERATED_DIR}/changelog.gz)
install(FILES ${DUMO_PACKAGING_DIR}/copyright ${DUMO_GENERATED_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

add_custom_target(dumo_installed_files ALL DEPENDS ${DUMO_BUILT_FILES})

include(cmake/package.cmake)
