# The time-stretcher's cost per second of sound at every speed of the player.
duas_benchmark(engine_stretch_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/StretchBench.cpp
  DEPS
    engine_stretch)
