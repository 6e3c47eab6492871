# Writes a manual page (roff, man macros) around the program's own --help:
#   cmake -DPROGRAM=... -DTITLE=... -DVERSION=... -DDATE=... -DHEAD=... -DTAIL=...
#         -DOUTPUT=... -P ManPage.cmake
#         -DSECTION=... [-DMANUAL=...] [-DLANGUAGE=...]
# HEAD holds the NAME, SYNOPSIS and DESCRIPTION sections, TAIL the sections
# after SECTION, both in roff. SECTION (e.g. OPTIONS) is the --help text as the
# program prints it, line for line, so the page never says other than the
# program; its usage line and its one-line summary are left out, as SYNOPSIS
# and NAME say them. MANUAL names the manual in the page's language ("User
# Commands" unless given); LANGUAGE (e.g. ru), the language the program is
# asked for its --help in, through the environment variable of that name.
foreach(var PROGRAM TITLE VERSION DATE HEAD TAIL OUTPUT SECTION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "ManPage.cmake: ${var} is not set")
  endif()
endforeach()

if(NOT DEFINED MANUAL)
  set(MANUAL "User Commands")
endif()

set(ENV{LC_ALL} C.UTF-8)
if(DEFINED LANGUAGE)
  set(ENV{LANGUAGE} ${LANGUAGE})
endif()
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE status
  ENCODING UTF-8)
if(NOT status EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help failed (${status})")
endif()

string(REGEX REPLACE "^(Usage|Использование):[^\n]*\n\n?" "" help "${help}")
string(REGEX REPLACE "^${TITLE}:[^\n]*\n\n?" "" help "${help}")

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
# No hyphenation: a path or an option broken at a line's end would read as
# another name. The text keeps the program's own line breaks; the block starts
# at the left margin so that its 80 columns fit an 80-column terminal.
file(WRITE ${OUTPUT}
  ".TH ${upper} 1 \"${DATE}\" \"${version_line}\" \"${MANUAL}\"\n"
  ".nh\n"
  "${head}"
  ".SH ${SECTION}\n"
  ".nf\n.in 0\n"
  "${help}"
  ".fi\n.in\n"
  "${tail}")
