# setreview on the bundled sources: exit 0 (every set held to the bar meets it), the grade table,
# and one contact sheet per set folder. Then on a small set that falls short of its band: exit 1
# and the reason named.
# -DSETREVIEW=<exe> -DSOURCES=<resources/puzzles> -DWORK=<scratch folder>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${SETREVIEW}" "${SOURCES}" "${WORK}/sheets"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "setreview exited with ${status} on the bundled sources")
endif()
if(NOT out MATCHES "every set held to the bar meets it" OR NOT out MATCHES "rounds +first +trials +level")
  message(FATAL_ERROR "no grade table or verdict")
endif()
file(GLOB set_folders LIST_DIRECTORIES true "${SOURCES}/*")
foreach(folder ${set_folders})
  if(EXISTS "${folder}/set.txt")
    get_filename_component(name "${folder}" NAME)
    if(NOT EXISTS "${WORK}/sheets/${name}.png")
      message(FATAL_ERROR "no contact sheet for ${name}")
    endif()
    file(SIZE "${WORK}/sheets/${name}.png" size)
    if(size LESS 5000)
      message(FATAL_ERROR "the contact sheet of ${name} is nearly empty (${size} bytes)")
    endif()
  endif()
endforeach()

# A set whose band asks for 5 ... 12 rounds, holding a picture that line logic finishes in one.
file(WRITE "${WORK}/bad/01-test/set.txt" "title: テスト\nname: test\nrounds: 5-12\n")
file(WRITE "${WORK}/bad/01-test/01-block.txt" "hint: h\nanswer: a\nauthor: x\n##.\n###\n")
execute_process(COMMAND "${SETREVIEW}" "${WORK}/bad"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT status EQUAL 1 OR NOT out MATCHES "below the bar: 01-block.txt: 2 rounds outside the set's 5 ... 12")
  message(FATAL_ERROR "a set below its band was not reported (exit ${status})")
endif()
