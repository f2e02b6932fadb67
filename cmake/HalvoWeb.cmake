# The browser build's libraries: Debian's source packages built with emscripten by
# scripts/web-deps.sh into HALVO_WEB_PREFIX. The targets carry the names the native build's
# packages give them, so the engine's CMake files name one set of targets.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "HALVO_WEB builds with emscripten: configure with `emcmake cmake` (or `make web`)")
endif()
set(HALVO_WEB_PREFIX "" CACHE PATH "The libraries built for the browser (scripts/web-deps.sh)")
if(NOT EXISTS "${HALVO_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "HALVO_WEB_PREFIX='${HALVO_WEB_PREFIX}' holds no browser libraries; "
                      "run scripts/web-deps.sh (or `make web`) first")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${HALVO_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${HALVO_WEB_PREFIX}")
set(HALVO_WEB_INCLUDE "${HALVO_WEB_PREFIX}/include")

# halvo_web_library(TARGET FILE [DEPS target...]): an imported static library of the prefix.
function(halvo_web_library name file)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    IMPORTED_LOCATION "${HALVO_WEB_PREFIX}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${HALVO_WEB_INCLUDE}"
    INTERFACE_LINK_LIBRARIES "${ARG_DEPS}")
endfunction()

find_package(fmt CONFIG REQUIRED)
find_package(box2d CONFIG REQUIRED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${HALVO_WEB_INCLUDE}")
halvo_web_library(OpenSSL::Crypto libcrypto.a)
halvo_web_library(ZLIB::ZLIB libz.a)
halvo_web_library(PNG::PNG libpng16.a DEPS ZLIB::ZLIB)
halvo_web_library(SQLite::SQLite3 libsqlite3.a)
halvo_web_library(Freetype::Freetype libfreetype.a)
halvo_web_library(SDL2::SDL2 libSDL2.a)
halvo_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a DEPS SDL2::SDL2 Freetype::Freetype)
halvo_web_library(SDL2_image::SDL2_image libSDL2_image.a DEPS SDL2::SDL2 PNG::PNG)
set_property(TARGET SDL2::SDL2 APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${HALVO_WEB_INCLUDE}/SDL2")

# Sound: emscripten's own OpenAL over Web Audio.
add_library(OpenAL::OpenAL INTERFACE IMPORTED GLOBAL)
set_target_properties(OpenAL::OpenAL PROPERTIES INTERFACE_LINK_LIBRARIES "-lopenal")
# Requests: the browser's fetch.
add_library(halvo_web_fetch INTERFACE)
target_link_options(halvo_web_fetch INTERFACE -sFETCH=1)

# Standard headers the compiler's libc++ 13 lacks.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-include)
add_compile_options(-Wno-deprecated-experimental-coroutine)
# clang warns about a class declared as a struct elsewhere, which only matters to Microsoft's
# ABI; the native build (g++) does not know the warning, so the code does not keep to it.
add_compile_options(-Wno-mismatched-tags)
# A routine that awaits another resumes it by a tail call (symmetric transfer): WebAssembly's
# tail calls, which current browsers have.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
