duas_test(engine_controls_tests
  SOURCES
    PointerDispatchTest.cpp
    ButtonTest.cpp
    SliderTest.cpp
  DEPS
    engine_ui)
