# SPDX-License-Identifier: GPL-2.0-or-later
# The Windows build's tests, under wine (from tests/CMakeLists.txt): the unit
# tests (listed there), the scenario scripts through velmora-script.exe, and,
# where VELMORA_LINUX_BUILD names the Linux build beside it, velmora.exe's
# window and velmora-script.exe's outputs against the Linux programs; and the
# installer, installed and uninstalled silently.
set(wine_launcher ${CMAKE_BINARY_DIR}/velmora-script-wine)
file(GENERATE OUTPUT ${wine_launcher}
     CONTENT "#!/bin/sh\n# velmora-script.exe under wine, for the scenario scripts.\nexec ${PROJECT_SOURCE_DIR}/tools/windows/wine_run ${CMAKE_BINARY_DIR}/wine $<TARGET_FILE:velmora-script> \"$@\"\n"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# The scenario tests of Linux's own files (marked linux_only) stay with the
# Linux build.
file(GLOB SCENARIOS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/scenarios/test_*.py)
foreach(scenario ${SCENARIOS})
  get_filename_component(name ${scenario} NAME_WE)
  add_test(NAME scenario.${name} COMMAND ${Python3_EXECUTABLE} ${scenario} ${wine_launcher})
  set_tests_properties(scenario.${name} PROPERTIES ENVIRONMENT VELMORA_WINDOWS=1
                       FIXTURES_REQUIRED wine_server)
endforeach()
# One wine server for the tests above, from before the first to after the last.
add_test(NAME windows.wine_server_start
         COMMAND ${PROJECT_SOURCE_DIR}/tools/windows/wine_run --keep-server ${CMAKE_BINARY_DIR}/wine)
set_tests_properties(windows.wine_server_start PROPERTIES FIXTURES_SETUP wine_server TIMEOUT 180)
add_test(NAME windows.wine_server_end
         COMMAND sh -c "WINEPREFIX='${CMAKE_BINARY_DIR}/wine' \"$(dirname \"$(readlink -f \"$(command -v wine64 || echo /usr/lib/wine/wine64)\")\")/wineserver\" -k || true")
set_tests_properties(windows.wine_server_end PROPERTIES FIXTURES_CLEANUP wine_server)

set(here ${CMAKE_CURRENT_SOURCE_DIR}/windows)
if(TARGET windows-packages)
  add_test(NAME windows.installer
           COMMAND ${Python3_EXECUTABLE} ${here}/test_wine_installer.py
                   ${PROJECT_SOURCE_DIR}/tools/windows/wine_run ${CMAKE_BINARY_DIR}/wine-installer
                   ${CMAKE_BINARY_DIR}/velmora-windows-${PROJECT_VERSION}-setup.exe ${PROJECT_VERSION})
  set_tests_properties(windows.installer PROPERTIES TIMEOUT 300)
endif()

set(VELMORA_LINUX_BUILD "" CACHE PATH "The Linux build whose programs the Windows ones are compared with")
if(VELMORA_LINUX_BUILD)
  add_test(NAME windows.script_outputs
           COMMAND ${Python3_EXECUTABLE} ${here}/test_wine_script.py ${wine_launcher}
                   ${VELMORA_LINUX_BUILD}/velmora-script)
  set_tests_properties(windows.script_outputs PROPERTIES FIXTURES_REQUIRED wine_server)
  if(TARGET velmora)
    # Its own X server and wine server; it measures nothing, but it waits on
    # pictures, so it runs alone.
    add_test(NAME windows.window
             COMMAND ${Python3_EXECUTABLE} ${here}/test_wine_window.py
                     ${PROJECT_SOURCE_DIR}/tools/windows/wine_run ${CMAKE_BINARY_DIR}/wine-window
                     $<TARGET_FILE:velmora> ${VELMORA_LINUX_BUILD}/velmora-script)
    set_tests_properties(windows.window PROPERTIES RUN_SERIAL TRUE TIMEOUT 300 SKIP_RETURN_CODE 77)
  endif()
endif()
