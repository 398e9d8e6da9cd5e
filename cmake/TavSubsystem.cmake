# One static library per subsystem folder, and its test executable under tests/<folder>/.
# Sources are picked up by pattern so that adding a file needs no edit here.
function(tav_subsystem name)
  cmake_parse_arguments(arg "" "DIR" "DEPENDS" ${ARGN})
  if(NOT arg_DIR)
    set(arg_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${arg_DIR}/*.cpp ${arg_DIR}/*.h)
  add_library(tav_${name} STATIC ${sources})
  target_include_directories(tav_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(tav_${name} PUBLIC ${arg_DEPENDS} Qt6::Widgets)
  target_compile_definitions(tav_${name} PUBLIC
    QT_NO_CAST_TO_ASCII QT_RESTRICTED_CAST_FROM_ASCII QT_NO_URL_CAST_FROM_STRING)
endfunction()

# tav_tests(<name> DEPENDS libs...): every *.cpp of the current folder becomes one test executable.
function(tav_tests name)
  cmake_parse_arguments(arg "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(tav_${name}_tests ${sources})
  target_link_libraries(tav_${name}_tests PRIVATE ${arg_DEPENDS} tav_testsupport)
  gtest_discover_tests(tav_${name}_tests
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
