# Layout and drawing: a frame of ten long Cyrillic labels, and a label set to the text it
# already shows.
duas_benchmark(engine_drawing_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DrawingBench.cpp
  DEPS
    engine_sdl_video)
add_dependencies(engine_drawing_bench duas_content)

# Renders one label with combining marks to a PNG, for looking at how the marks sit:
#   duas_label_marks_shot OUT.png
add_executable(duas_label_marks_shot ${CMAKE_CURRENT_LIST_DIR}/LabelMarksShot.cpp)
target_link_libraries(duas_label_marks_shot PRIVATE engine_sdl_video)
target_compile_definitions(duas_label_marks_shot PRIVATE DUAS_BUILD_DIR="${PROJECT_BINARY_DIR}")
add_dependencies(duas_label_marks_shot duas_content)

# Reading the canvas rectangles of a deep tree, settled and after a move.
duas_benchmark(engine_canvas_rect_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CanvasRectBench.cpp
  DEPS
    engine_scene)
