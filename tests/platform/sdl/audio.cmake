# Sound: the SDL2_mixer device and player on their own; the player contract they share with
# the silent player is tested in tests/platform/media.
duas_test(engine_sdl_audio_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SdlAudioTest.cpp
  DEPS
    engine_sdl_audio
    PkgConfig::SDL2_MIXER)
target_compile_definitions(engine_sdl_audio_tests PRIVATE
  DUAS_MEDIA_DATA="${PROJECT_SOURCE_DIR}/tests/platform/media/data")
