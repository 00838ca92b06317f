# The Windows program: Kindrest.exe, one file with Qt and the compiler's
# runtime linked in, a window program (no console), with its icon and
# version; Qt's own catalogues beside it in translations/, where the
# embedded qt.conf points Qt.
set_target_properties(kindrest PROPERTIES OUTPUT_NAME Kindrest WIN32_EXECUTABLE ON)
set(KINDREST_WINDOWS_DIR ${CMAKE_BINARY_DIR}/windows)
set(KINDREST_EXE_ICON ${KINDREST_WINDOWS_DIR}/kindrest.ico)
add_custom_command(OUTPUT ${KINDREST_EXE_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KINDREST_WINDOWS_DIR}
  COMMAND ${KINDREST_RENDER_ICON} ${PROJECT_SOURCE_DIR}/res/icons/kindrest.svg ${KINDREST_EXE_ICON}
          ${KINDREST_ICO_SIZES}
  DEPENDS ${PROJECT_SOURCE_DIR}/res/icons/kindrest.svg ${KINDREST_RENDER_ICON}
  VERBATIM)
configure_file(${PROJECT_SOURCE_DIR}/res/kindrest.rc.in ${KINDREST_WINDOWS_DIR}/kindrest.rc @ONLY)
set_source_files_properties(${KINDREST_WINDOWS_DIR}/kindrest.rc PROPERTIES
                            OBJECT_DEPENDS "${KINDREST_EXE_ICON};${PROJECT_SOURCE_DIR}/res/kindrest.manifest")
target_sources(kindrest PRIVATE ${KINDREST_WINDOWS_DIR}/kindrest.rc)
qt_add_resources(kindrest "qt_conf" PREFIX "/qt/etc" BASE ${PROJECT_SOURCE_DIR}/res
                 FILES ${PROJECT_SOURCE_DIR}/res/qt.conf)

# The installer and the portable zip, made with every build of the program.
set(KINDREST_SETUP ${CMAKE_BINARY_DIR}/Kindrest-${PROJECT_VERSION}-setup.exe)
set(KINDREST_ZIP ${CMAKE_BINARY_DIR}/Kindrest-${PROJECT_VERSION}-portable.zip)
add_custom_command(OUTPUT ${KINDREST_SETUP} ${KINDREST_ZIP}
  COMMAND sh ${PROJECT_SOURCE_DIR}/scripts/windows/package.sh ${CMAKE_BINARY_DIR}
  DEPENDS kindrest ${KINDREST_EXE_ICON} ${PROJECT_SOURCE_DIR}/scripts/windows/package.sh
          ${PROJECT_SOURCE_DIR}/res/kindrest.nsi ${PROJECT_SOURCE_DIR}/README.md
          ${PROJECT_SOURCE_DIR}/res/copyright
  COMMENT "Making the installer and the portable zip"
  VERBATIM)
add_custom_target(windows_packages ALL DEPENDS ${KINDREST_SETUP} ${KINDREST_ZIP})

# The unit tests that need no desktop, built for Windows and run under Wine
# (through KINDREST_WINE, a wine of the host) in a Wine prefix of the build
# tree's, each from a fresh program directory as on Linux; those that make a
# QApplication draw offscreen.
if(KINDREST_BUILD_TESTS)
  enable_testing()
  find_package(Qt6 REQUIRED COMPONENTS Test)
  find_program(KINDREST_WINE wine REQUIRED)
  set(KINDREST_TEST_RUNS "${CMAKE_BINARY_DIR}/test-runs")
  set(KINDREST_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix")
  set(tests_dir ${PROJECT_SOURCE_DIR}/tests)
  # The program's manifest in each test too: its byte strings are UTF-8 only
  # with the code page that manifest asks for.
  set(KINDREST_TEST_RC ${CMAKE_BINARY_DIR}/windows/tests.rc)
  file(WRITE ${KINDREST_TEST_RC} "1 24 \"${PROJECT_SOURCE_DIR}/res/kindrest.manifest\"\n")
  set_source_files_properties(${KINDREST_TEST_RC} PROPERTIES
                              OBJECT_DEPENDS ${PROJECT_SOURCE_DIR}/res/kindrest.manifest)
  # Qt's offscreen platform on Windows reads its fonts from one folder
  # (QT_QPA_FONTDIR) and has none of its own, where on Linux it asks
  # fontconfig: the host's fonts the Linux tests draw with, linked into one.
  set(KINDREST_TEST_FONTS ${CMAKE_BINARY_DIR}/test-fonts)
  file(REMOVE_RECURSE ${KINDREST_TEST_FONTS})
  file(MAKE_DIRECTORY ${KINDREST_TEST_FONTS})
  file(GLOB test_fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
                       /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
                       /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf
                       /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf
                       /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
                       /usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc)
  foreach(font IN LISTS test_fonts)
    get_filename_component(font_name ${font} NAME)
    file(CREATE_LINK ${font} ${KINDREST_TEST_FONTS}/${font_name} SYMBOLIC)
  endforeach()
  add_test(NAME wineprefix
           COMMAND sh ${PROJECT_SOURCE_DIR}/scripts/windows/wineprefix.sh ${KINDREST_WINEPREFIX})
  set_tests_properties(wineprefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
  function(kindrest_add_windows_test name)
    cmake_parse_arguments(ARG "WIDGETS" "" "" ${ARGN})
    add_executable(${name} ${tests_dir}/${name}.cpp ${KINDREST_TEST_RC})
    if(ARG_WIDGETS)
      target_link_libraries(${name} PRIVATE kindrest_gui Qt6::Test)
      qt_import_plugins(${name} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    else()
      target_link_libraries(${name} PRIVATE kindrest_core Qt6::Test)
    endif()
    target_compile_definitions(${name} PRIVATE KINDREST_TEST_DATA="${tests_dir}/data"
                                               KINDREST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    # Wine hands a program no QT_ variable of the host's, only WINEQT_ ones
    # under their own names: so the offscreen platform and its fonts, and
    # Qt Test's results on its output (without a console it writes them to
    # the debugger only, and ctest would show nothing). No menu builder:
    # it would write desktop menus into the test's home after it is gone.
    add_test(NAME ${name}
      COMMAND env WINEPREFIX=${KINDREST_WINEPREFIX} WINEDEBUG=-all RUN_UNDER=${KINDREST_WINE}
              WINEDLLOVERRIDES=winemenubuilder.exe=d
              WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR=${KINDREST_TEST_FONTS}
              WINEQT_FORCE_STDERR_LOGGING=1
              sh ${tests_dir}/run-isolated.sh ${KINDREST_TEST_RUNS} $<TARGET_FILE:${name}>)
    # One at a time, even under ctest -j: they share the prefix and its
    # registry.
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK wineprefix
                                            TIMEOUT 300)
  endfunction()
  foreach(test IN ITEMS tst_support tst_log tst_settings tst_autostart tst_poems tst_poemlibrary
                        tst_poemlayout tst_hostilefiles tst_remindercycle tst_history tst_control
                        tst_eyebreaks)
    kindrest_add_windows_test(${test})
  endforeach()
  foreach(test IN ITEMS tst_cycle tst_poempicture tst_pages tst_statistics tst_screens tst_accessible
                        tst_monitors tst_controlrequests tst_winpipe)
    kindrest_add_windows_test(${test} WIDGETS)
  endforeach()
  # What Windows tells of the session: its capability access store, the
  # lock, sleep and wake, the shell's states.
  kindrest_add_windows_test(tst_winservices)
  target_link_libraries(tst_winservices PRIVATE kindrest_platform)
  # The installer, the installed program and the uninstaller on a virtual
  # desktop, as a user meets them.
  add_test(NAME windows_e2e
    COMMAND bash ${tests_dir}/e2e/windows.sh ${KINDREST_SETUP} ${KINDREST_TEST_RUNS})
  set_tests_properties(windows_e2e PROPERTIES TIMEOUT 600 RESOURCE_LOCK wineprefix)
endif()
