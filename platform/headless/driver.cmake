# The script driver and the scene dump: headless runs, end-to-end tests, screenshots.
duas_library(engine_headless_driver
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Script.cpp
    ${CMAKE_CURRENT_LIST_DIR}/KeyNames.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScriptDriver.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneDump.cpp
  DEPS
    engine_scene)
