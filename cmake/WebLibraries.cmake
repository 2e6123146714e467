# The libraries of the web build, under the names the desktop build finds them by. script/web-setup
# builds SDL2, Bullet, Dear ImGui and stb's PNG writer with emscripten into build/web-libs/prefix
# and links the system's header-only libraries (glm, nlohmann-json, CLI11, stb) into
# build/web-libs/include, so that nothing else of the host's /usr/include is seen.
set(JEEP_WEB_LIBS "${PROJECT_SOURCE_DIR}/build/web-libs" CACHE PATH "What script/web-setup built")
set(web_prefix "${JEEP_WEB_LIBS}/prefix")
if(NOT EXISTS "${web_prefix}/lib/libSDL2.a")
  message(FATAL_ERROR "The web libraries are missing from ${JEEP_WEB_LIBS}: run script/web-setup")
endif()

function(jeep_web_headers name)
  add_library(${name} INTERFACE IMPORTED)
  target_include_directories(${name} SYSTEM INTERFACE "${JEEP_WEB_LIBS}/include" ${ARGN})
endfunction()
jeep_web_headers(glm::glm)
jeep_web_headers(nlohmann_json::nlohmann_json)
jeep_web_headers(CLI11::CLI11)

add_library(SDL2::SDL2 STATIC IMPORTED)
set_target_properties(SDL2::SDL2 PROPERTIES IMPORTED_LOCATION "${web_prefix}/lib/libSDL2.a")
target_include_directories(SDL2::SDL2 SYSTEM INTERFACE "${web_prefix}/include/SDL2")

# WebGL 2 comes with emscripten's runtime; the link options ask for it.
add_library(OpenGL::GL INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)

set(BULLET_INCLUDE_DIRS "${web_prefix}/include/bullet")
set(BULLET_LIBRARIES "${web_prefix}/lib/libBulletDynamics.a" "${web_prefix}/lib/libBulletCollision.a"
                     "${web_prefix}/lib/libLinearMath.a")

add_library(PkgConfig::IMGUI STATIC IMPORTED)
set_target_properties(PkgConfig::IMGUI PROPERTIES IMPORTED_LOCATION "${web_prefix}/lib/libimgui.a")
target_include_directories(PkgConfig::IMGUI SYSTEM INTERFACE "${web_prefix}/include/imgui"
                                                             "${JEEP_WEB_LIBS}/include")
target_link_libraries(PkgConfig::IMGUI INTERFACE "${web_prefix}/lib/libstb.a")

# C++ exceptions as WebAssembly's own (scene errors are thrown and caught).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Its clang finds the coroutine library under std::experimental (see platform/runtime/Coroutine.h)
# and says that this will change with the next compiler.
add_compile_options(-Wno-deprecated-experimental-coroutine)
