# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUT: DIR/index.html with its style sheet, its scripts and the module MODULE put
# inside it, so that the one file is the whole page.
file(READ ${DIR}/index.html page)
string(REGEX MATCHALL "<link rel=\"stylesheet\" href=\"[^\"]+\">" sheets "${page}")
foreach(tag ${sheets})
  string(REGEX REPLACE ".*href=\"([^\"]+)\".*" "\\1" file "${tag}")
  file(READ ${DIR}/${file} text)
  string(REPLACE "${tag}" "<style>\n${text}</style>" page "${page}")
endforeach()
string(REGEX MATCHALL "<script src=\"[^\"]+\"></script>" scripts "${page}")
foreach(tag ${scripts})
  string(REGEX REPLACE ".*src=\"([^\"]+)\".*" "\\1" file "${tag}")
  if(file STREQUAL "dumo.js")
    set(file ${MODULE})
  endif()
  file(READ ${DIR}/${file} text)
  string(REPLACE "</script" "<\\/script" text "${text}")
  string(REPLACE "${tag}" "<script>\n${text}</script>" page "${page}")
endforeach()
# Nothing to install, cache or fetch ahead from a file.
string(REGEX REPLACE "<!-- The module is fetched[^>]*>\n?" "" page "${page}")
string(REGEX REPLACE "<link rel=\"(manifest|icon|apple-touch-icon|preload)\"[^>]*>\n?" "" page "${page}")
file(WRITE ${OUT}.tmp "${page}")
file(RENAME ${OUT}.tmp ${OUT})
