# SPDX-License-Identifier: GPL-2.0-or-later
# Writes OUT: the page PAGE with its program script replaced by the single-file
# build PROGRAM written inline, so one file holds everything; without the
# manifest of the installable app, which a page opened from disk cannot fetch.
file(READ ${PAGE} page)
file(READ ${PROGRAM} program)
set(tag "<script src=\"velmora.js\"></script>")
string(FIND "${page}" "${tag}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no ${tag}")
endif()
string(REPLACE "${tag}" "<script>\n${program}\n</script>" page "${page}")
string(REPLACE "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n" "" page "${page}")
file(WRITE ${OUT} "${page}")
