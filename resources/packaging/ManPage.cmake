# Writes a manual page (roff, man macros) around the program's own --help:
#   cmake -DPROGRAM=... -DTITLE=... -DVERSION=... -DDATE=... -DHEAD=... -DTAIL=...
#         -DOUTPUT=... -P ManPage.cmake
# HEAD holds the NAME and SYNOPSIS sections, TAIL the sections after the
# DESCRIPTION, both in roff. The DESCRIPTION is the --help text as the program
# prints it, line for line, so the page never says other than the program.
foreach(var PROGRAM TITLE VERSION DATE HEAD TAIL OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ManPage.cmake: ${var} is not set")
  endif()
endforeach()

set(ENV{LC_ALL} C.UTF-8)
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status
  ENCODING UTF-8)
if(NOT status EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help failed (${status})")
endif()

# Roff escapes: the backslash, the minus sign (an option's hyphen must stay a
# hyphen-minus when copied from the page), and a control character at the
# start of a line.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")

file(READ ${HEAD} head)
file(READ ${TAIL} tail)
string(TOUPPER "${TITLE}" upper)
string(REPLACE "-" "\\-" version_line "${TITLE} ${VERSION}")
# The text keeps the program's own line breaks; the block starts at the left
# margin so that its 80 columns fit an 80-column terminal.
file(WRITE ${OUTPUT}
  ".TH ${upper} 1 \"${DATE}\" \"${version_line}\" \"User Commands\"\n"
  "${head}"
  ".SH DESCRIPTION\n"
  ".nf\n.in 0\n"
  "${help}"
  ".fi\n.in\n"
  "${tail}")
