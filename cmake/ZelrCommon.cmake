# Shared compile settings and the helpers every subsystem uses.

add_compile_options(-Wall -Wextra -Wpedantic)

if(ZELR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# zelr_add_library(<target> [CORE_ONLY] SOURCES ... LIBS ...)
function(zelr_add_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
endfunction()

# zelr_add_test(<name> [NETWORK] SOURCES ... LIBS ... [LABELS ...])
# One Qt Test executable per subsystem, registered with CTest; tests never need a display.
# NETWORK: the test binds the protocol's ports on loopback (45090, 29122, and the shared discovery
# port 30304, whose answers reach only one socket per machine), so such tests never run at the
# same time, even under `ctest -j`.
function(zelr_add_test name)
  cmake_parse_arguments(ARG "NETWORK" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  # A crash ends the test at once: Qt Test's own stack trace attaches gdb, which can take minutes.
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1;QTEST_DISABLE_STACKTRACE=1"
    TIMEOUT 300)
  if(ARG_NETWORK)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK zelr_protocol_ports)
  endif()
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()
