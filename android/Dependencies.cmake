# The native libraries for the NDK build, made from their sources: the NDK has no pkg-config
# and no Debian packages. Included by the top CMakeLists.txt in place of its find_package and
# pkg_check_modules calls when ANDROID is set (the NDK's toolchain file sets it); the targets
# get the names the desktop build knows them by, so the rest of the build is the same.
#
# DUAS_ANDROID_SOURCES holds one folder per library, at the tags of tools/android/sources.txt
# (tools/android/fetch-sources puts them there):
#   SDL/ SDL_image/ SDL_mixer/ SDL_ttf/ fmt/ json/ simdjson/ utf8proc/ soundtouch/

set(DUAS_ANDROID_SOURCES "${PROJECT_SOURCE_DIR}/android/app/jni"
  CACHE PATH "Folder with the sources of SDL2, SDL2_image, SDL2_mixer, SDL2_ttf, fmt, nlohmann_json, simdjson, utf8proc and SoundTouch")

foreach(library SDL SDL_image SDL_mixer SDL_ttf fmt json simdjson utf8proc soundtouch)
  if(NOT EXISTS "${DUAS_ANDROID_SOURCES}/${library}/CMakeLists.txt")
    message(FATAL_ERROR "${DUAS_ANDROID_SOURCES}/${library} holds no sources of ${library}: "
      "run tools/android/fetch-sources (docs/android.md)")
  endif()
endforeach()
include("${CMAKE_CURRENT_LIST_DIR}/SdlVersion.cmake")
duas_check_sdl_version("${DUAS_ANDROID_SOURCES}/SDL" "${PROJECT_SOURCE_DIR}/tools/android/sources.txt")

# The project's warning flags (and -Werror) are for its own code, not for these libraries.
get_directory_property(duas_own_compile_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")

# fmt, nlohmann_json, simdjson and utf8proc go into libmain.so.
set(BUILD_SHARED_LIBS OFF)
set(FMT_INSTALL OFF CACHE BOOL "" FORCE)
add_subdirectory("${DUAS_ANDROID_SOURCES}/fmt" third-party/fmt EXCLUDE_FROM_ALL)
set(JSON_BuildTests OFF CACHE BOOL "" FORCE)
set(JSON_Install OFF CACHE BOOL "" FORCE)
add_subdirectory("${DUAS_ANDROID_SOURCES}/json" third-party/json EXCLUDE_FROM_ALL)
set(SIMDJSON_DEVELOPER_MODE OFF CACHE BOOL "" FORCE)
add_subdirectory("${DUAS_ANDROID_SOURCES}/simdjson" third-party/simdjson EXCLUDE_FROM_ALL)
set(UTF8PROC_INSTALL OFF CACHE BOOL "" FORCE)
add_subdirectory("${DUAS_ANDROID_SOURCES}/utf8proc" third-party/utf8proc EXCLUDE_FROM_ALL)
# SoundTouch's time-stretcher too, with float samples as Debian builds it.
set(SOUNDSTRETCH OFF CACHE BOOL "" FORCE)
set(SOUNDTOUCH_DLL OFF CACHE BOOL "" FORCE)
add_subdirectory("${DUAS_ANDROID_SOURCES}/soundtouch" third-party/soundtouch EXCLUDE_FROM_ALL)

# SDL and its satellites are shared libraries, each loaded by name by SDLActivity.
set(BUILD_SHARED_LIBS ON)
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${DUAS_ANDROID_SOURCES}/SDL" third-party/SDL)

# Pictures are PNG only, read by SDL_image's built-in stb_image.
set(SDL2IMAGE_VENDORED OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_BACKEND_STB ON CACHE BOOL "" FORCE)
foreach(format AVIF JPG JXL TIF WEBP)
  set(SDL2IMAGE_${format} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2IMAGE_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2IMAGE_INSTALL OFF CACHE BOOL "" FORCE)
add_subdirectory("${DUAS_ANDROID_SOURCES}/SDL_image" third-party/SDL_image)

# Recitations are Ogg Vorbis only, decoded by SDL_mixer's built-in stb_vorbis.
set(SDL2MIXER_VORBIS STB CACHE STRING "" FORCE)
foreach(format FLAC MOD MIDI MP3 OPUS WAVPACK)
  set(SDL2MIXER_${format} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2MIXER_INSTALL OFF CACHE BOOL "" FORCE)
add_subdirectory("${DUAS_ANDROID_SOURCES}/SDL_mixer" third-party/SDL_mixer)

# Labels are shaped with HarfBuzz (SdlFonts sets the script and direction of every font), so
# SDL_ttf takes its own copies of FreeType and HarfBuzz (its external/ folder).
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2TTF_HARFBUZZ ON CACHE BOOL "" FORCE)
set(SDL2TTF_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2TTF_INSTALL OFF CACHE BOOL "" FORCE)
add_subdirectory("${DUAS_ANDROID_SOURCES}/SDL_ttf" third-party/SDL_ttf)

set(BUILD_SHARED_LIBS OFF)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${duas_own_compile_options}")

# The names pkg_check_modules(... IMPORTED_TARGET ...) gives the libraries on the desktop.
foreach(pair "SDL2=SDL2::SDL2" "SDL2_TTF=SDL2_ttf::SDL2_ttf" "SDL2_IMAGE=SDL2_image::SDL2_image"
             "SDL2_MIXER=SDL2_mixer::SDL2_mixer" "UTF8PROC=utf8proc"
             "SOUNDTOUCH=SoundTouch")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 target)
  add_library(PkgConfig::${name} INTERFACE IMPORTED)
  target_link_libraries(PkgConfig::${name} INTERFACE ${target})
endforeach()
