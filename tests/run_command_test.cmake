# Runs the program with the arguments of one command case and compares what
# it printed with NAME.expected: standard output, then "exit: N" when the
# status is not 0, then "stderr: ..." lines.
#   -DPROGRAM=... -DCASE=tests/commands/NAME.args
get_filename_component(dir ${CASE} DIRECTORY)
get_filename_component(name ${CASE} NAME_WE)
file(STRINGS ${CASE} arguments)
list(TRANSFORM arguments REPLACE "@DIR@" "${dir}")
execute_process(COMMAND ${PROGRAM} ${arguments}
  WORKING_DIRECTORY ${dir}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
set(actual "${out}")
if(NOT status EQUAL 0)
  string(APPEND actual "exit: ${status}\n")
endif()
if(NOT err STREQUAL "")
  string(REGEX REPLACE "\n$" "" err_lines "${err}")
  string(REPLACE "\n" "\nstderr: " err_lines "${err_lines}")
  string(APPEND actual "stderr: ${err_lines}\n")
endif()
file(READ ${dir}/${name}.expected expected)
if(NOT actual STREQUAL expected)
  file(WRITE ${dir}/${name}.actual "${actual}")
  message(FATAL_ERROR "${name}: the output differs from ${name}.expected; see ${name}.actual")
endif()
