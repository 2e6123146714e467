# The page, in build/web/dist: game.js, game.wasm and game.data (the scenes and the UI's font)
# beside the page's own files, the icons the build draws and the offline cache's list.
set(PAGE_DIR ${CMAKE_CURRENT_SOURCE_DIR}/page)
set(DIST_DIR ${CMAKE_BINARY_DIR}/dist)
set(UI_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
file(GLOB SCENE_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/scenes/*.json)

add_executable(jeep_page PageMain.cpp PageGame.cpp PageControls.cpp IndexedDbFlush.cpp)
target_link_libraries(jeep_page PRIVATE jeep_window)
set_target_properties(jeep_page PROPERTIES OUTPUT_NAME game SUFFIX .js
                                           RUNTIME_OUTPUT_DIRECTORY ${DIST_DIR})
target_compile_options(jeep_page PRIVATE -Wnull-dereference)
target_link_options(jeep_page PRIVATE
  -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  -lidbfs.js "SHELL:--pre-js ${PAGE_DIR}/storage.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets/scenes@/assets/scenes"
  "SHELL:--preload-file ${UI_FONT}@${UI_FONT}"
  -sEXPORTED_RUNTIME_METHODS=ccall
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_jeep_page_console,_jeep_page_controls,_jeep_page_back,_jeep_page_save
  # SDL's sound needs two of emscripten's helpers that nothing else pulls in (named in a file,
  # as their names start with the shell's `$`).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PAGE_DIR}/library-functions.json)
set_property(TARGET jeep_page APPEND PROPERTY LINK_DEPENDS ${PAGE_DIR}/storage.js ${SCENE_FILES})

# The page's own files, the icons and the service worker's list of what to keep offline.
file(GLOB PAGE_FILES CONFIGURE_DEPENDS ${PAGE_DIR}/*)
add_custom_target(jeep_page_files ALL
                  COMMAND node ${PAGE_DIR}/finish-dist.mjs ${PAGE_DIR} ${DIST_DIR}
                  DEPENDS jeep_page ${PAGE_FILES}
                  COMMENT "Writing the page's files into ${DIST_DIR}")
