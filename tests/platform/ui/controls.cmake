duas_test(engine_controls_tests
  SOURCES
    PointerDispatchTest.cpp
  DEPS
    engine_ui)
