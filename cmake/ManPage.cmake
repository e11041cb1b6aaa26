# Writes a manual page from its template and the program's own --help, so the synopsis and the
# options the page lists are the ones the program prints and cannot drift from them.
#   cmake -DPROGRAM=<built program> -DTEMPLATE=<page>.1.in -DOUTPUT=<page>.1 -P ManPage.cmake
# The template holds @HELP@ where the usage goes (as preformatted text).
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PROGRAM} --help
                OUTPUT_VARIABLE help ERROR_VARIABLE help_err RESULT_VARIABLE status)
# Some programs print their usage on standard error; Qt's own notes there are not part of it.
if(NOT help MATCHES "[Uu]sage")
  set(help "${help_err}")
endif()
if(NOT help MATCHES "[Uu]sage")
  message(FATAL_ERROR "${PROGRAM} --help printed no usage (status ${status}): ${help}")
endif()
get_filename_component(name ${PROGRAM} NAME)
string(REPLACE "${PROGRAM}" "${name}" help "${help}")
# roff: a backslash is \e, a minus sign \-, and a line may not start with a control character.
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(REGEX REPLACE "\n+$" "" help "${help}")
set(HELP ".nf\n${help}\n.fi")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
