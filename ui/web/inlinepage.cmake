# Puts the style, the core and the page's script into the page, so that one
# file opened from disk needs nothing else: cmake -DPAGE= -DSTYLE= -DSCRIPT=
# -DCORE= -DVERSION= -DOUTPUT= -P inlinepage.cmake
cmake_minimum_required(VERSION 3.22)
file(READ ${PAGE} page)
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
file(READ ${CORE} core)
foreach(part style script core)
    # A script or style ends at the first "</" of its closing tag.
    string(FIND "${${part}}" "</script" closing)
    if(NOT closing EQUAL -1)
        message(FATAL_ERROR "${part} holds \"</script\", which would end it in the page")
    endif()
endforeach()
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@VERSION@" "${VERSION}" page "${page}")
string(REPLACE "@CORE@" "${core}" page "${page}")
string(REPLACE "@SCRIPT@" "${script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
