# The Windows program's resources: the icon made from the sample pack's
# icon.png, and the version information. Sets BWK_WINDOWS_RESOURCES.
enable_language(RC)
set(BWK_SAMPLE_PACK_DIR "" CACHE PATH "The sample pack made by the Linux build")
if(NOT IS_DIRECTORY "${BWK_SAMPLE_PACK_DIR}")
  message(FATAL_ERROR "BWK_SAMPLE_PACK_DIR must name the Linux build's sample-data folder")
endif()
find_program(BWK_CONVERT convert REQUIRED DOC "ImageMagick, which makes the .ico")
set(BWK_ICON_FILE ${CMAKE_BINARY_DIR}/bwk-supply-maker.ico)
set(icon_png ${BWK_SAMPLE_PACK_DIR}/Book/ui/icon.png)
if(NOT EXISTS ${BWK_ICON_FILE} OR ${icon_png} IS_NEWER_THAN ${BWK_ICON_FILE})
  execute_process(COMMAND ${BWK_CONVERT} ${icon_png} -define icon:auto-resize=64,48,32,16
                          ${BWK_ICON_FILE} COMMAND_ERROR_IS_FATAL ANY)
endif()
math(EXPR BWK_VERSION_MINOR "${PROJECT_VERSION_MINOR}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/bwk-supply-maker.rc.in
               ${CMAKE_BINARY_DIR}/generated/bwk-supply-maker.rc @ONLY)
set(BWK_WINDOWS_RESOURCES ${CMAKE_BINARY_DIR}/generated/bwk-supply-maker.rc)
