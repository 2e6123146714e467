# Fails when the checked-in scene files differ from what tools/scenegen writes now.
# cmake -DSCENEGEN=<program> -DSCENES=<assets/scenes> -DOUT=<scratch dir> -P CheckGeneratedScenes.cmake
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")
execute_process(COMMAND "${SCENEGEN}" "${OUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scenegen failed: ${result}")
endif()
file(GLOB generated RELATIVE "${OUT}" "${OUT}/*.json")
foreach(name ${generated})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUT}/${name}" "${SCENES}/${name}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "assets/scenes/${name} is out of date: run script/generate-scenes")
  endif()
endforeach()
