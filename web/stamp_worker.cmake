# SPDX-FileCopyrightText: 2026 The DUMOPD developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes OUT from the service worker SOURCE: the list of the page's FILES (in DIR) and a
# version made of their contents.
set(all "")
set(names "\"./\"")
foreach(file ${FILES})
  file(SHA256 ${DIR}/${file} sum)
  string(APPEND all "${file}:${sum}\n")
  string(APPEND names ", \"${file}\"")
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 16 version)
file(READ ${SOURCE} worker)
string(REPLACE "@DUMO_PAGE_VERSION@" "${version}" worker "${worker}")
string(REPLACE "\"@DUMO_PAGE_FILES@\"" "${names}" worker "${worker}")
file(WRITE ${OUT}.tmp "${worker}")
file(RENAME ${OUT}.tmp ${OUT})
