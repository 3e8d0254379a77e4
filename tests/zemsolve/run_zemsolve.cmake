# Runs zemsolve and checks its exit status and a piece of its output.
# -DZEMSOLVE=<exe> -DARGS=<args separated by |> -DEXPECT_STATUS=<n> -DEXPECT_TEXT=<regex>
# -DMAKE_FIFO=<path> first makes a FIFO there (a file that must never block the reader).
if(DEFINED MAKE_FIFO)
  file(REMOVE "${MAKE_FIFO}")
  execute_process(COMMAND mkfifo "${MAKE_FIFO}" RESULT_VARIABLE fifo_status)
  if(NOT fifo_status EQUAL 0)
    message(FATAL_ERROR "cannot make the FIFO ${MAKE_FIFO}")
  endif()
endif()
string(REPLACE "|" ";" arg_list "${ARGS}")
execute_process(COMMAND "${ZEMSOLVE}" ${arg_list}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(DEFINED MAKE_FIFO)
  file(REMOVE "${MAKE_FIFO}")
endif()
if(NOT status EQUAL EXPECT_STATUS)
  message(FATAL_ERROR "zemsolve exited with ${status}, expected ${EXPECT_STATUS}")
endif()
if(DEFINED EXPECT_TEXT AND NOT "${out}${err}" MATCHES "${EXPECT_TEXT}")
  message(FATAL_ERROR "output does not match: ${EXPECT_TEXT}")
endif()
