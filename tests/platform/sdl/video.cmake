# Drawing on the offscreen software renderer, read back pixel by pixel: images, masks,
# labels with their fonts, the picture cache and screenshots.
duas_test(engine_sdl_video_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CoverageMaskTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawCoverTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawImageTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawMaskTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FontLabelTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VideoPictureCacheTest.cpp
  DEPS
    engine_sdl_video)
