# Sound: the SDL2_mixer device and the music-stream player.
#
# On the desktop the mixer library is opened by the first audio device rather than linked
# (SdlMixer.h): runs without sound never load it and the libraries it depends on.
if(ANDROID)
  set(DUAS_MIXER_AT_RUN_TIME OFF)
else()
  option(DUAS_MIXER_AT_RUN_TIME "Open SDL2_mixer when the first audio device is made" ON)
  set(DUAS_MIXER_LIBRARY "libSDL2_mixer-2.0.so.0" CACHE STRING "The SDL2_mixer library opened at run time")
endif()
duas_library(engine_sdl_audio
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SdlAudioDevice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlAudioPlayer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlMixer.cpp
  DEPS
    engine_media
    engine_stretch
    PkgConfig::SDL2)
if(DUAS_MIXER_AT_RUN_TIME)
  target_compile_definitions(engine_sdl_audio PRIVATE
    DUAS_MIXER_AT_RUN_TIME=1 DUAS_MIXER_LIBRARY="${DUAS_MIXER_LIBRARY}")
  # The mixer's headers only; its functions are looked up when it is opened.
  target_include_directories(engine_sdl_audio PUBLIC ${SDL2_MIXER_INCLUDE_DIRS})
else()
  target_link_libraries(engine_sdl_audio PUBLIC PkgConfig::SDL2_MIXER)
endif()
