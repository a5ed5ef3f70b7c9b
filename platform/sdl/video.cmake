# Window, renderer, fonts, picture textures, the scene drawer and screenshots.
duas_library(engine_sdl_video
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SdlFonts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlLabelCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlPictureCache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlSceneDrawer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlScreen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlScreenshot.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SdlVideo.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SystemScreen.cpp
  DEPS
    engine_layout
    engine_ui
    engine_storage
    PkgConfig::SDL2
    PkgConfig::SDL2_TTF
    PkgConfig::SDL2_IMAGE)
