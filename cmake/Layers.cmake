# Each library sees only the layers it may depend on. Includes are written from the
# source root ("engine/scene/Node.h"), but the include directory a target gets holds
# links to its allowed layers only, so a framework file that includes a game header
# fails to compile instead of quietly growing a backward dependency.
function(tycoon_layer_includes target scope)
  set(dir ${CMAKE_BINARY_DIR}/layer-includes/${target})
  file(MAKE_DIRECTORY ${dir})
  foreach(layer IN LISTS ARGN)
    if(NOT EXISTS ${dir}/${layer})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${layer} ${dir}/${layer} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${dir})
endfunction()

# tycoon_add_layer(<target> <folder> SEES <layers...> LINKS <targets...> [SKIP <sub-folders...>])
# A layer library from every .cpp below <folder>; a layer that has no sources yet is an
# interface target, so the dependency graph is the same from the first day.
function(tycoon_add_layer target folder)
  cmake_parse_arguments(L "" "" "SEES;LINKS;SKIP" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
  foreach(skip IN LISTS L_SKIP)
    list(FILTER found EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${folder}/${skip}/")
  endforeach()
  if(found)
    add_library(${target} STATIC ${found})
    tycoon_layer_includes(${target} PUBLIC ${L_SEES})
    target_link_libraries(${target} PUBLIC ${L_LINKS})
  else()
    add_library(${target} INTERFACE)
    tycoon_layer_includes(${target} INTERFACE ${L_SEES})
    target_link_libraries(${target} INTERFACE ${L_LINKS})
  endif()
endfunction()

# tycoon_add_tests(<target> <folder> LINKS <targets...> [SKIP <sub-folders...>]): one
# GoogleTest program per layer.
function(tycoon_add_tests target folder)
  cmake_parse_arguments(T "" "" "LINKS;SKIP" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  foreach(skip IN LISTS T_SKIP)
    list(FILTER found EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/tests/${folder}/${skip}/")
  endforeach()
  if(NOT found)
    return()
  endif()
  add_executable(${target} ${found})
  target_link_libraries(${target} PRIVATE ${T_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE
    TYCOON_RESOURCES_DIR="${PROJECT_SOURCE_DIR}/resources"
    TYCOON_TESTS_DIR="${PROJECT_SOURCE_DIR}/tests"
    TYCOON_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # A parameterised case is named by its name generator alone; the printed parameter
  # (raw bytes and pointers for a plain struct) would change the name from run to run.
  # Each build's tests keep their temporary folders in the build, so two checkouts
  # testing at once never share a folder name.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/tmp)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "TMPDIR=${CMAKE_BINARY_DIR}/tmp")
endfunction()
