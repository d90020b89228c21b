# The browser build's libraries: built for WebAssembly from Debian's sources by
# scripts/build-web-deps.sh into VELLMOOR_WEB_DEPS, and given here the target names the desktop
# build gets from Debian's packages, so that the folders' CMake files are the same for both.
# By default the prefix is the "current" link of the script's cache, wherever $VELLMOOR_WEB_DEPS
# puts that cache at configure time.
set(VELLMOOR_WEB_DEPS "" CACHE PATH
    "Prefix of the WebAssembly libraries (scripts/build-web-deps.sh); empty: the current one of its cache")
if(NOT VELLMOOR_WEB_DEPS)
  if(DEFINED ENV{VELLMOOR_WEB_DEPS})
    set(VELLMOOR_WEB_DEPS "$ENV{VELLMOOR_WEB_DEPS}/current")
  else()
    set(VELLMOOR_WEB_DEPS "$ENV{HOME}/.cache/vellmoor/web-deps/current")
  endif()
endif()
if(NOT EXISTS ${VELLMOOR_WEB_DEPS}/lib/libSDL2.a OR NOT EXISTS ${VELLMOOR_WEB_DEPS}/lib/libfmt.a)
  message(FATAL_ERROR "No WebAssembly libraries in ${VELLMOOR_WEB_DEPS}: run scripts/build-web-deps.sh")
endif()
set(web_include ${VELLMOOR_WEB_DEPS}/include)

# web_static(TARGET FILE [INCLUDE_DIR] [DEPS...]): an imported static library of the prefix.
function(web_static target file include)
  add_library(${target} STATIC IMPORTED)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${VELLMOOR_WEB_DEPS}/lib/${file}
                        INTERFACE_INCLUDE_DIRECTORIES "${include}" INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

web_static(vellmoor_web_zlib libz.a ${web_include})
web_static(vellmoor_web_freetype libfreetype.a ${web_include}/freetype2)
web_static(SDL2::SDL2 libSDL2.a ${web_include}/SDL2)
web_static(PkgConfig::SDL2_TTF libSDL2_ttf.a ${web_include}/SDL2 SDL2::SDL2 vellmoor_web_freetype)
web_static(PkgConfig::LIBPNG libpng16.a ${web_include} vellmoor_web_zlib)
web_static(PkgConfig::LIBZIP libzip.a ${web_include} vellmoor_web_zlib)
web_static(SQLite::SQLite3 libsqlite3.a ${web_include})
web_static(fmt::fmt libfmt.a ${web_include})

# Header-only forms.
foreach(target nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${web_include})
endforeach()

# The page runs on one thread, and HTTP goes through fetch: the sources that need threads or
# libcurl are left out of this build, and these names link nothing.
add_library(Threads::Threads INTERFACE IMPORTED)
add_library(CURL::libcurl INTERFACE IMPORTED)

# The C++20 library pieces that Debian's emscripten's libc++ 13 lacks.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/engine/backend/web/compat)
# The compiler names the coroutine types' home in libc++ 13 at every coroutine; that is known.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# A coroutine that resumes another (symmetric transfer) is a tail call: WebAssembly's tail calls,
# which the browsers the game targets have.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)

# Exceptions are part of the engine's error handling (JavaScript-based: the system libraries of
# Debian's emscripten come built for them).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
