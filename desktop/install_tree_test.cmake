# Installs the build into a scratch prefix and compares the files it holds with
# the golden list: a file missing, or one more than the list names, fails.
#
# cmake -DBUILD_DIR=BUILD -DPREFIX=DIR -DGOLDEN=LIST -P install_tree_test.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
file(STRINGS ${GOLDEN} expected REGEX "^[^#]")
list(SORT expected)

set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(extra ${installed})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
  list(JOIN missing "\n  " missing)
  list(JOIN extra "\n  " extra)
  message(FATAL_ERROR "the installed tree differs from ${GOLDEN}\n"
                      "missing:\n  ${missing}\nnot in the list:\n  ${extra}")
endif()
list(LENGTH installed count)
message(STATUS "${count} files installed as listed")
