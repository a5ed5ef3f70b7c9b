# Keys, pointer input and lifecycle events from SDL.
duas_library(engine_sdl_events
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SdlEvents.cpp
  DEPS
    engine_ui
    PkgConfig::SDL2)
