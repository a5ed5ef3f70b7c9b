duas_test(engine_controls_tests
  SOURCES
    PointerDispatchTest.cpp
    ButtonTest.cpp
    SliderTest.cpp
    ScrollViewTest.cpp
  DEPS
    engine_ui)
