# Helpers shared by every folder: a library per source folder, a test program per test folder.

set(SOLITAIRE_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter
    -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Wnull-dereference)
if(WARNINGS_AS_ERRORS)
  list(APPEND SOLITAIRE_WARNINGS -Werror)
endif()

# Any undefined behaviour ends the program, so a test that meets one fails instead of going on.
if(SOLITAIRE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# solitaire_library(NAME DIR [DEPS ...]): a static library of every .cpp directly in DIR.
# A folder that has no sources yet becomes an interface target so that dependants still link.
function(solitaire_library name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${SOLITAIRE_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# solitaire_tests(NAME DIR [DEPS ...]): one GoogleTest program of every .cpp directly in DIR.
function(solitaire_tests name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${SOLITAIRE_WARNINGS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    SOLITAIRE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" SOLITAIRE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()

# solitaire_bench(NAME SOURCE [DEPS ...]): one Google Benchmark program.
function(solitaire_bench name source)
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE ${SOLITAIRE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark)
endfunction()
