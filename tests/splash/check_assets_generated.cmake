# Runs the picture generator into a fresh folder and checks that every file it writes is the same,
# byte for byte, as the one committed under assets/: the committed pictures are the generator's
# output, and the generator gives the same output on every run.
#   cmake -DGENERATOR=<program> -DOUTPUT=<scratch folder> -DASSETS=<assets folder> -P <this file>
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${result}")
endif()
set(files
  images/title.bmp
  images/background.bmp
  images/logo.jpg
  icons/program.ico
  icons/main_window.ico
)
set(different)
foreach(f IN LISTS files)
  if(NOT EXISTS "${OUTPUT}/${f}")
    list(APPEND different "${f} (not written)")
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}/${f}" "${ASSETS}/${f}"
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    list(APPEND different "${f}")
  endif()
endforeach()
if(different)
  message(FATAL_ERROR "generated files differ from the committed ones: ${different}")
endif()
message(STATUS "the generated pictures and icons match the committed ones")
