# Layer targets whose headers only the layers above them can include.
#
# Every layer is a static library with a header root of its own in the build
# tree: a folder of links to the layer's public headers, laid out as under
# src/ ("data/config.h"). A target sees the roots of the layers it links and
# no others, so an include that goes the wrong way fails to compile.

set(BWK_LAYER_ROOT ${CMAKE_BINARY_DIR}/layers)

# bwk_keep_platform_sources(LIST_VARIABLE)
# A file named *_posix.cpp or *_windows.cpp is built only on its platform.
function(bwk_keep_platform_sources variable)
  set(sources ${${variable}})
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "_windows\\.cpp$")
  endif()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# bwk_add_layer(NAME FOLDERS folder... [LINKS target...] [PRIVATE_LINKS target...])
# Builds the .cpp files of the folders (each relative to src/, not their
# subfolders) into the static library NAME and publishes their headers.
function(bwk_add_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;LINKS;PRIVATE_LINKS" ${ARGN})
  set(root ${BWK_LAYER_ROOT}/${name})
  file(REMOVE_RECURSE ${root})
  set(sources)
  foreach(folder IN LISTS LAYER_FOLDERS)
    file(GLOB folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    bwk_keep_platform_sources(folder_sources)
    list(APPEND sources ${folder_sources})
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header IN LISTS headers)
      get_filename_component(header_name ${header} NAME)
      file(CREATE_LINK ${header} ${root}/${folder}/${header_name} SYMBOLIC)
    endforeach()
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${root}>)
  target_link_libraries(${name} PUBLIC ${LAYER_LINKS} PRIVATE ${LAYER_PRIVATE_LINKS})
endfunction()

# Only the kit talks to SDL and iconv, and only the kit and the platform seam
# (src/shell/os) include the system's own headers.
# Checked at every build, since a header found on the compiler's default path
# (<SDL2/SDL.h>, <iconv.h>) would not fail by itself.
function(bwk_check_platform_includes)
  set(stamp ${CMAKE_BINARY_DIR}/platform-includes.stamp)
  file(GLOB_RECURSE checked CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_platform_includes.cmake
    DEPENDS ${checked} ${PROJECT_SOURCE_DIR}/cmake/check_platform_includes.cmake
    COMMENT "Checking that only the kit and the platform seam include platform headers"
    VERBATIM)
  add_custom_target(platform_includes ALL DEPENDS ${stamp})
endfunction()
