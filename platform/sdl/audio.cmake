# Sound: the SDL2_mixer device and the music-stream player.
duas_library(engine_sdl_audio
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SdlAudioDevice.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlAudioPlayer.cpp
  DEPS
    engine_media
    PkgConfig::SDL2
    PkgConfig::SDL2_MIXER)
