duas_test(engine_sdl_events_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SdlEventsTest.cpp
  DEPS
    engine_sdl_events)
