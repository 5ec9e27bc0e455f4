# The libraries of the Windows build: SDL2, SDL2_image, SDL2_ttf and
# GoogleTest cross-built as static MinGW libraries (scripts/windows/
# build-deps.sh), and the header-only Boost and nlohmann_json of the build
# machine. The targets carry the names that the Linux build's packages give
# them, so that the rest of the build does not tell the platforms apart.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(Threads REQUIRED)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  SDL2_ttf::SDL2_ttf-static SDL2_image::SDL2_image-static SDL2::SDL2-static)

# Only the header folders themselves, never /usr/include: the build
# machine's C library headers must not reach the MinGW compiler.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(folder boost nlohmann)
  file(CREATE_LINK /usr/include/${folder} ${host_headers}/${folder} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${host_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES ${host_headers})

# One .exe with everything inside: no DLL to go missing beside it.
add_link_options(-static -static-libgcc -static-libstdc++)

# printf and friends of MinGW's own C library, which know %zu and %lld as
# glibc's do (the Microsoft ones that it calls otherwise do not).
add_compile_definitions(__USE_MINGW_ANSI_STDIO=1)
# MinGW's GCC checks format(printf) declarations against Microsoft's printf
# even so, and would refuse %zu; the Linux builds check every format.
add_compile_options(-Wno-format)
