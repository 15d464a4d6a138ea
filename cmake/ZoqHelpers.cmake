# Shared build rules of the tool set.

# Model code follows its numerical recipe exactly: no contraction into fused multiply-adds, no fast-math.
set(ZOQ_MODEL_FLAGS -ffp-contract=off -fno-fast-math)

# zoq_export_only(<shared library> <map>): the library shows only the names its map in
# cmake/exports lists. Nothing of ours is ever interposed, so calls inside a library are bound and
# inlined as in a program, and go to their code directly instead of through the symbol table. Data
# stays bound through the symbol table: a program may hold its own copy of the kernel's objects.
function(zoq_export_only target map)
  target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  target_link_options(${target} PRIVATE
    -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/exports/${map}.map -Wl,-Bsymbolic-functions)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/exports/${map}.map)
endfunction()

# zoq_component_library(<name> SOURCES ... [LIBS ...])
# A component library as the kernel loads it: a shared library in build/lib, linked against the kernel.
# Its code is also an object library <name>_core, which tests link to reach the model stages directly.
function(zoq_component_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name}_core OBJECT ${ARG_SOURCES})
  target_compile_options(${name}_core PRIVATE ${ZOQ_MODEL_FLAGS} -fno-semantic-interposition)
  target_include_directories(${name}_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_core PUBLIC ZOQDll zoqrt ${ARG_LIBS})
  add_library(${name} SHARED $<TARGET_OBJECTS:${name}_core>)
  target_link_libraries(${name} PUBLIC ZOQDll zoqrt ${ARG_LIBS})
  zoq_export_only(${name} component)
endfunction()

# zoq_model_code(<target>): apply the model flags to a static library of model stages.
function(zoq_model_code target)
  target_compile_options(${target} PRIVATE ${ZOQ_MODEL_FLAGS})
endfunction()

# zoq_add_test(<name> SOURCES ... [LIBS ...] [COST <n>])
# A GoogleTest executable in build/tests, every case registered with CTest.
# Test files are compiled up to eight to a unit, so that the framework's and Qt's headers are parsed
# and their templates instantiated once per unit instead of once per file. A unit holds files of one
# folder only. What a test file keeps to itself goes in `namespace ZOQ_UNITY_ID`, a name of its own
# in every unit: an anonymous namespace would be one namespace for all files of the unit, where one
# file's helper could silently hide, or join the overloads of, a name another file means.
# They are compiled without optimisation: the code under test is in the libraries, built as the
# product is, and the tests' own code runs too briefly to repay the compiler's time.
# COST <n> marks cases that take seconds (whole runs, windows waiting on programs): CTest starts the
# costliest first, so that a first run, which has no times of earlier runs, does not end on them.
function(zoq_add_test name)
  cmake_parse_arguments(ARG "" "COST" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests
    UNITY_BUILD ON UNITY_BUILD_MODE GROUP UNITY_BUILD_UNIQUE_ID ZOQ_UNITY_ID)
  foreach(source ${ARG_SOURCES})
    get_filename_component(folder ${source} DIRECTORY)
    get_filename_component(folder "${folder}" ABSOLUTE)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED files_in_${key})
      set(files_in_${key} 0)
    endif()
    math(EXPR unit "${files_in_${key}} / 8")
    math(EXPR files_in_${key} "${files_in_${key}} + 1")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${key}_${unit}")
  endforeach()
  target_compile_definitions(${name} PRIVATE
    ZOQ_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ZOQ_BINARY_DIR="${PROJECT_BINARY_DIR}")
  if(NOT ARG_COST)
    set(ARG_COST 0)
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_BINARY_DIR} DISCOVERY_TIMEOUT 60
    PROPERTIES COST ${ARG_COST})
endfunction()

# zoq_add_benchmark(<name> SOURCES ... [LIBS ...] [SMOKE_FILTER <filter>])
# A Google Benchmark executable in build/bench; CTest runs it once with a tiny time as a smoke test,
# of the benchmarks SMOKE_FILTER picks (all of them without it).
# Its ratios to bare references are declared with ZOQ_BENCHMARK_RATIO (bench/common/ratios.h).
function(zoq_add_benchmark name)
  cmake_parse_arguments(ARG "" "SMOKE_FILTER" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zoq_bench_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
  target_compile_definitions(${name} PRIVATE
    ZOQ_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ZOQ_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set(smoke_filter)
  if(ARG_SMOKE_FILTER)
    set(smoke_filter --benchmark_filter=${ARG_SMOKE_FILTER})
  endif()
  add_test(NAME bench_smoke.${name} COMMAND ${name} --benchmark_min_time=0.001 ${smoke_filter})
endfunction()
