include(GoogleTest)

# The standard headers that nearly every file reads.
set(TESSAVEL_COMMON_HEADERS
    <algorithm> <array> <coroutine> <functional> <map> <memory> <optional> <span> <string> <tuple> <unordered_map>
    <variant> <vector> <fmt/core.h> <boost/describe.hpp> <boost/mp11.hpp>)

# Gives a layer's target an include folder of its own, which holds only src/<name>. Includes keep their spelling
# ("store/disk.h"), and a layer reaches no headers but its own and those of the layers that it links, so an include
# that runs up a layer does not build.
function(tessavel_include_root target name)
  set(root ${PROJECT_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Makes the library tessavel_<name> from every source below the current folder.
function(tessavel_layer name)
  cmake_parse_arguments(arg "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_library(tessavel_${name} STATIC ${sources})
  tessavel_include_root(tessavel_${name} ${name})
  target_link_libraries(tessavel_${name} PUBLIC Boost::headers fmt::fmt ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(tessavel_${name} PRIVATE ${TESSAVEL_COMMON_HEADERS})
endfunction()

# Makes the program <name>_tests from every source below tests/<name>, linked to the layer of that name, if there is
# one, and to any further arguments.
function(tessavel_tests name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp)
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE $<TARGET_NAME_IF_EXISTS:tessavel_${name}> ${ARGN}
                        GTest::gmock GTest::gtest_main)
  target_precompile_headers(${name}_tests PRIVATE ${TESSAVEL_COMMON_HEADERS} <gmock/gmock.h>)
  set_target_properties(${name}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
