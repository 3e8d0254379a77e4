# Runs zemgen into a fresh folder and checks its exit status and output. When it succeeds,
# every puzzle written must be proved by zemsolve, every ".non" file too, and a second run of
# the same command (when it names a seed) must write the same bytes.
# -DZEMGEN=<exe> -DZEMSOLVE=<exe> -DOUT=<folder> -DARGS=<args separated by |>
# -DEXPECT_STATUS=<n> -DEXPECT_TEXT=<regex>
string(REPLACE "|" ";" arg_list "${ARGS}")
function(run_into folder)
  file(REMOVE_RECURSE "${folder}")
  execute_process(COMMAND "${ZEMGEN}" ${arg_list} -o "${folder}"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message("${out}${err}")
  if(NOT status EQUAL EXPECT_STATUS)
    message(FATAL_ERROR "zemgen exited with ${status}, expected ${EXPECT_STATUS}")
  endif()
  if(NOT "${out}${err}" MATCHES "${EXPECT_TEXT}")
    message(FATAL_ERROR "output does not match: ${EXPECT_TEXT}")
  endif()
endfunction()

run_into("${OUT}/first")
if(NOT EXPECT_STATUS EQUAL 0)
  return()
endif()
file(GLOB written "${OUT}/first/*.pz3" "${OUT}/first/*.non")
if(NOT written)
  message(FATAL_ERROR "zemgen wrote nothing")
endif()
foreach(file IN LISTS written)
  execute_process(COMMAND "${ZEMSOLVE}" "${file}" RESULT_VARIABLE solved OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT solved EQUAL 0)
    message(FATAL_ERROR "zemsolve does not prove ${file}:\n${out}${err}")
  endif()
endforeach()
if("${ARGS}" MATCHES "--seed")
  run_into("${OUT}/second")
  foreach(file IN LISTS written)
    get_filename_component(name "${file}" NAME)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${file}" "${OUT}/second/${name}"
      RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      message(FATAL_ERROR "a second run wrote a different ${name}")
    endif()
  endforeach()
endif()
