# Compiles a program that includes HEADER alone with -std=c++17 and expects the compiler to stop
# at the check of vesk/export.hpp: its message the first error, and no error from anywhere else.
execute_process(
  COMMAND ${COMPILER} -std=c++17 -fsyntax-only -I${INCLUDE_DIR} -DVESK_HEADER=<${HEADER}> ${SOURCE}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "${HEADER} compiled with -std=c++17")
endif()
string(REGEX MATCHALL "[^\n]*error: [^\n]*" errors "${out}${err}")
list(GET errors 0 first)
string(FIND "${first}" "${EXPECTED}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${HEADER}: the first error is not \"${EXPECTED}\":\n${err}")
endif()
foreach(error IN LISTS errors)
  if(NOT error MATCHES "vesk/export\\.hpp:")
    message(FATAL_ERROR "${HEADER}: the compiler went on past the check:\n${err}")
  endif()
endforeach()
