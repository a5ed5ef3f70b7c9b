# Shared helpers for the subsystem folders.

# Adds every listed folder (relative to the current source dir) that has a CMakeLists.txt.
function(duas_add_folders)
  foreach(dir IN LISTS ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# duas_library(NAME SOURCES <files...> DEPS <targets...>)
# A static library whose headers are included from the project root ("platform/scene/Node.h").
function(duas_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# duas_test(NAME SOURCES <files...> DEPS <targets...>)
# A GoogleTest executable registered with CTest; tests run from the build tree's root,
# where the build lays out content/ with its fonts. Its main (tests/support/TestMain.cpp)
# picks SDL's offscreen video and dummy audio drivers.
function(duas_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} duas_test_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    DUAS_SOURCE_DIR="${PROJECT_SOURCE_DIR}" DUAS_BUILD_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} WORKING_DIRECTORY "${PROJECT_BINARY_DIR}"
    DISCOVERY_TIMEOUT 60)
  if(TARGET duas_content)
    add_dependencies(${name} duas_content)
  endif()
endfunction()

# duas_benchmark(NAME SOURCES <files...> DEPS <targets...>)
function(duas_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE
    DUAS_SOURCE_DIR="${PROJECT_SOURCE_DIR}" DUAS_BUILD_DIR="${PROJECT_BINARY_DIR}")
endfunction()
