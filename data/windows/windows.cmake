# SPDX-License-Identifier: GPL-2.0-or-later
# The Windows programs' resources and their packages, for the cross build with
# tools/windows/toolchain.cmake: velmora.exe is a GUI-subsystem program (no
# console window beside it) and velmora-script.exe a console one; both carry
# the icon, the application manifest and version information. The target
# windows-packages makes velmora-windows-VERSION.zip and the 64-bit installer
# velmora-windows-VERSION-setup.exe (makensis, amd64-unicode).
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(VELMORA_WIN_DIR ${CMAKE_CURRENT_SOURCE_DIR}/data/windows)
set(VELMORA_WIN_OUT ${CMAKE_CURRENT_BINARY_DIR}/windows)
set(VELMORA_WIN_VERSION ${PROJECT_VERSION}.0)
string(REPLACE "." "," VELMORA_WIN_VERSION_COMMAS ${VELMORA_WIN_VERSION})

set(VELMORA_WIN_ICON ${VELMORA_WIN_OUT}/velmora.ico)
set(icon_sizes 16 32 48 64 128 256)
list(TRANSFORM icon_sizes REPLACE "(.+)" "${CMAKE_CURRENT_SOURCE_DIR}/data/icons/velmora-\\1.png"
     OUTPUT_VARIABLE icon_pngs)
add_custom_command(OUTPUT ${VELMORA_WIN_ICON}
                   COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/tools/windows/make_ico.py
                           ${VELMORA_WIN_ICON} ${icon_pngs}
                   DEPENDS ${icon_pngs} tools/windows/make_ico.py VERBATIM)
set(VELMORA_WIN_MANIFEST ${VELMORA_WIN_OUT}/velmora.manifest)
configure_file(${VELMORA_WIN_DIR}/velmora.manifest ${VELMORA_WIN_MANIFEST} @ONLY)

function(velmora_windows_resources target description)
  set(VELMORA_WIN_DESCRIPTION ${description})
  set(rc ${VELMORA_WIN_OUT}/${target}.rc)
  configure_file(${VELMORA_WIN_DIR}/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${VELMORA_WIN_ICON};${VELMORA_WIN_MANIFEST}")
endfunction()
velmora_windows_resources(velmora-script "VELMORA scripted run")
if(TARGET velmora)
  velmora_windows_resources(velmora "VELMORA physics courseware")
  set_target_properties(velmora PROPERTIES WIN32_EXECUTABLE TRUE)

  # The zip: one folder with the two programs and the documents.
  set(stage ${VELMORA_WIN_OUT}/velmora-${PROJECT_VERSION})
  set(zip ${CMAKE_CURRENT_BINARY_DIR}/velmora-windows-${PROJECT_VERSION}.zip)
  set(setup ${CMAKE_CURRENT_BINARY_DIR}/velmora-windows-${PROJECT_VERSION}-setup.exe)
  find_program(MAKENSIS makensis REQUIRED)
  add_custom_command(
      OUTPUT ${zip} ${setup}
      COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}
      COMMAND ${CMAKE_STRIP} -o ${stage}/velmora.exe $<TARGET_FILE:velmora>
      COMMAND ${CMAKE_STRIP} -o ${stage}/velmora-script.exe $<TARGET_FILE:velmora-script>
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/README.md ${stage}/README.md
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE ${stage}/LICENSE.txt
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/NOTICE ${stage}/NOTICE.txt
      COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
      COMMAND ${CMAKE_COMMAND} -E chdir ${VELMORA_WIN_OUT}
              ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip velmora-${PROJECT_VERSION}
      COMMAND ${MAKENSIS} -V2 -NOCD -DVERSION=${PROJECT_VERSION} -DSTAGE=${stage}
              -DICON=${VELMORA_WIN_ICON} -DOUTFILE=${setup} ${VELMORA_WIN_DIR}/velmora.nsi
      DEPENDS velmora velmora-script ${VELMORA_WIN_ICON} ${VELMORA_WIN_DIR}/velmora.nsi
              README.md LICENSE NOTICE
      VERBATIM)
  add_custom_target(windows-packages DEPENDS ${zip} ${setup})
endif()
