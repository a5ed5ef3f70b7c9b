# Images, pictures, text labels and their line breaking, without SDL.
duas_test(engine_ui_graphics_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TextLayoutTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TextLabelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ImageTest.cpp
  DEPS
    engine_ui)
