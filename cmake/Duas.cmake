# Shared helpers for the subsystem folders.

# Adds every listed folder (relative to the current source dir). A folder without its
# CMakeLists.txt stops the configure: a part of the build left out quietly would show only
# as a missing target much later, or not at all.
function(duas_add_folders)
  foreach(dir IN LISTS ARGN)
    if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      message(FATAL_ERROR "the build's folder ${CMAKE_CURRENT_SOURCE_DIR}/${dir} has no CMakeLists.txt")
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()

# Includes the listed parts of a folder's build, <part>.cmake beside the calling
# CMakeLists.txt; a missing one stops the configure, as a missing folder does.
macro(duas_include_parts)
  foreach(part IN ITEMS ${ARGN})
    if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${part}.cmake")
      message(FATAL_ERROR "the build's part ${CMAKE_CURRENT_SOURCE_DIR}/${part}.cmake is missing")
    endif()
    include("${CMAKE_CURRENT_SOURCE_DIR}/${part}.cmake")
  endforeach()
endmacro()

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

# The targets made in DIR and in the folders below it.
function(duas_targets_below dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(folders DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    duas_targets_below("${folder}" below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()
