# Stops the configure when the SDL in the sources folder is not the release that
# tools/android/sources.txt pins: SDL's Java classes and libSDL2.so come from that folder and
# must match, and the other libraries were pinned against that release.
#
# Included by Dependencies.cmake; also runs alone, which is how tools/android/check tries it:
#   cmake -DSDL_SOURCES=<folder> -DSOURCES_LIST=<sources.txt> -P android/SdlVersion.cmake
function(duas_check_sdl_version sdl_sources sources_list)
  file(STRINGS "${sources_list}" sdl_line REGEX "^SDL[ \t]")
  if(NOT sdl_line MATCHES "[ \t]release-([0-9]+\\.[0-9]+\\.[0-9]+)[ \t]")
    message(FATAL_ERROR "${sources_list} names no SDL release-X.Y.Z tag")
  endif()
  set(pinned "${CMAKE_MATCH_1}")
  set(header "${sdl_sources}/include/SDL_version.h")
  if(NOT EXISTS "${header}")
    message(FATAL_ERROR "${sdl_sources} holds no SDL (no include/SDL_version.h): "
      "run tools/android/fetch-sources, which fetches SDL ${pinned}")
  endif()
  file(STRINGS "${header}" defines REGEX "^#define SDL_(MAJOR_VERSION|MINOR_VERSION|PATCHLEVEL)[ \t]+[0-9]+")
  set(found "")
  foreach(part MAJOR_VERSION MINOR_VERSION PATCHLEVEL)
    string(REGEX MATCH "SDL_${part}[ \t]+([0-9]+)" _ "${defines}")
    list(APPEND found "${CMAKE_MATCH_1}")
  endforeach()
  list(JOIN found "." found)
  if(NOT found STREQUAL pinned)
    message(FATAL_ERROR "${sdl_sources} holds SDL ${found}, but the package is pinned to SDL ${pinned} "
      "(tools/android/sources.txt): run tools/android/fetch-sources")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  duas_check_sdl_version("${SDL_SOURCES}" "${SOURCES_LIST}")
endif()
