# The version from the project() line, as a header for the code: generated/Version.h, for
# the desktop's --version and the settings screen's About (link duas_version).
configure_file("${CMAKE_CURRENT_LIST_DIR}/Version.h.in" "${PROJECT_BINARY_DIR}/generated/Version.h" @ONLY)
add_library(duas_version INTERFACE)
target_include_directories(duas_version INTERFACE "${PROJECT_BINARY_DIR}")
