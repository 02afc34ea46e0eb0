# The plain compressor that CompressStream must match; the tests, the benchmark
# and the compressor fuzz target link it. It scans every pair slot per code, so
# it stays optimised in debug builds.
include_guard(GLOBAL)
add_library(bpe_reference STATIC ${CMAKE_CURRENT_LIST_DIR}/bpe_reference.cpp)
target_include_directories(bpe_reference PUBLIC ${PROJECT_SOURCE_DIR}/tests)
target_compile_options(bpe_reference PRIVATE -O2)
