duas_test(engine_driver_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ScriptTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScriptDriverTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SceneDumpTest.cpp
  DEPS
    engine_headless_driver
    engine_ui)
