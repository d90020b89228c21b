# Project-wide compile settings and the helpers every folder uses.

# ccache, where installed, makes rebuilds of unchanged files (another build tree, a fresh clone)
# a cache look-up.
find_program(VELLMOOR_CCACHE ccache)
if(VELLMOOR_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${VELLMOOR_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${VELLMOOR_CCACHE})
endif()
add_library(vellmoor_options INTERFACE)
target_compile_options(vellmoor_options INTERFACE -Wall -Wextra)
if(VELLMOOR_WERROR)
  target_compile_options(vellmoor_options INTERFACE -Werror)
endif()
if(VELLMOOR_SANITIZERS)
  target_compile_options(vellmoor_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
  target_link_options(vellmoor_options INTERFACE -fsanitize=address,undefined)
endif()
if(VELLMOOR_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "VELLMOOR_FUZZ needs clang (libFuzzer)")
endif()

# vellmoor_sources(OUT DIR [EXCLUDE regex...]): the .cpp files below DIR.
function(vellmoor_sources out dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(pattern IN LISTS ARGN)
    list(FILTER found EXCLUDE REGEX "${pattern}")
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# vellmoor_library(NAME SOURCES PUBLIC_DEPS PRIVATE_DEPS): a static library, or an interface
# library while a layer has no sources yet.
function(vellmoor_library name sources public_deps private_deps)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${public_deps} PRIVATE ${private_deps})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${public_deps})
  endif()
endfunction()

# vellmoor_include_root(TARGET FOLDER...): TARGET and what links it find only the FOLDERs (paths
# from the source root: engine, src/state …, or a single header) on their include path, by way of
# a folder of links in the build tree, so that including a header of a layer above fails to
# compile. Includes stay spelt from the source root.
function(vellmoor_include_root target)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
