# Pictures are plain C++ (the ui components need their sizes without SDL); their reader
# joins the media library, or makes it when the media folder is not built.
if(TARGET engine_media)
  target_sources(engine_media PRIVATE "${PROJECT_SOURCE_DIR}/platform/media/Picture.cpp")
else()
  duas_library(engine_media SOURCES "${PROJECT_SOURCE_DIR}/platform/media/Picture.cpp")
endif()
