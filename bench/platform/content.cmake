# Reading the content files of every start into JSON values: the library's parser against
# the content parser (simdjson, then a copy into the library's values).
duas_benchmark(engine_content_json_bench
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/ContentJsonBench.cpp
  DEPS
    engine_storage)
