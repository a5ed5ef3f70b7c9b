# Keys, text input, the clipboard, pointer input and lifecycle events from SDL.
duas_library(engine_sdl_events
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SdlEventWait.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlEvents.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlTextInput.cpp
  DEPS
    engine_ui
    PkgConfig::SDL2)
