# engine_module(NAME DEPS ...): static library engine_NAME from engine/NAME/*.cpp.
# Each module is its own target so one module can be built and tested alone.
function(engine_module name)
  cmake_parse_arguments(M "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/engine/${name}/*.cpp ${PROJECT_SOURCE_DIR}/engine/${name}/*.h)
  list(FILTER _src INCLUDE REGEX "\\.cpp$")
  if(NOT _src)
    # A module with no sources yet still links, so dependents can name it.
    add_library(engine_${name} INTERFACE)
    target_include_directories(engine_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(engine_${name} INTERFACE ${M_DEPS})
  else()
    add_library(engine_${name} STATIC ${_src})
    target_include_directories(engine_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(engine_${name} PUBLIC ${M_DEPS} PRIVATE project_warnings ${M_PRIVATE_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY ENGINE_MODULES engine_${name})
endfunction()

# test_folder(DIR LIBS ...): one GoogleTest binary for every .cpp in DIR.
function(test_folder dir)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT _src)
    return()
  endif()
  string(REPLACE "/" "_" _name "test_${dir}")
  add_executable(${_name} ${_src})
  target_link_libraries(${_name} PRIVATE ${T_LIBS} test_support GTest::gtest GTest::gmock GTest::gtest_main project_warnings)
  # NO_PRETTY_VALUES: a case is named by its instantiation (its index, or the name it was given), never by a
  # dump of its parameter, so every test name stays one short line.
  gtest_discover_tests(${_name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${_name}." NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null")
endfunction()
