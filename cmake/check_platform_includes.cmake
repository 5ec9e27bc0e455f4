# Fails when a source outside src/shell/kit includes an SDL or iconv header,
# or one outside the kit and the platform seam (src/shell/os) includes a
# system header: POSIX's (<unistd.h>, <fcntl.h>, <sys/...>, <spawn.h>,
# <signal.h>) or Windows' (<windows.h>).
# Run with -DSOURCE_ROOT=<src folder> -DSTAMP=<file touched on success>.
file(GLOB_RECURSE sources ${SOURCE_ROOT}/*.cpp ${SOURCE_ROOT}/*.h)
set(include "^[ \t]*#[ \t]*include[ \t]*[<\"]")
set(system_headers "(unistd\\.h|fcntl\\.h|sys/|spawn\\.h|signal\\.h|windows\\.h)")
set(offenders)
foreach(source IN LISTS sources)
  file(RELATIVE_PATH relative ${SOURCE_ROOT} ${source})
  if(relative MATCHES "^shell/kit/")
    continue()
  endif()
  set(pattern "${include}(SDL|iconv|${system_headers})")
  if(relative MATCHES "^shell/os/")
    set(pattern "${include}(SDL|iconv)")
  endif()
  file(STRINGS ${source} lines REGEX "${pattern}")
  if(lines)
    list(APPEND offenders "src/${relative}: ${lines}")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR
    "Only the kit (src/shell/kit) may include SDL, iconv and system headers, and only the "
    "platform seam (src/shell/os) system headers:\n  ${text}")
endif()
file(TOUCH ${STAMP})
