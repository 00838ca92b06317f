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
          16 20 24 32 40 48 64 256
  DEPENDS ${PROJECT_SOURCE_DIR}/res/icons/kindrest.svg ${KINDREST_RENDER_ICON}
  VERBATIM)
configure_file(${PROJECT_SOURCE_DIR}/res/kindrest.rc.in ${KINDREST_WINDOWS_DIR}/kindrest.rc @ONLY)
set_source_files_properties(${KINDREST_WINDOWS_DIR}/kindrest.rc PROPERTIES
                            OBJECT_DEPENDS "${KINDREST_EXE_ICON};${PROJECT_SOURCE_DIR}/res/kindrest.manifest")
target_sources(kindrest PRIVATE ${KINDREST_WINDOWS_DIR}/kindrest.rc)
qt_add_resources(kindrest "qt_conf" PREFIX "/qt/etc" BASE ${PROJECT_SOURCE_DIR}/res
                 FILES ${PROJECT_SOURCE_DIR}/res/qt.conf)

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
  add_test(NAME wineprefix
           COMMAND sh ${PROJECT_SOURCE_DIR}/scripts/windows/wineprefix.sh ${KINDREST_WINEPREFIX})
  set_tests_properties(wineprefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300)
  function(kindrest_add_windows_test name)
    cmake_parse_arguments(ARG "WIDGETS" "" "" ${ARGN})
    add_executable(${name} ${tests_dir}/${name}.cpp)
    if(ARG_WIDGETS)
      target_link_libraries(${name} PRIVATE kindrest_gui Qt6::Test)
      qt_import_plugins(${name} INCLUDE Qt6::QOffscreenIntegrationPlugin)
    else()
      target_link_libraries(${name} PRIVATE kindrest_core Qt6::Test)
    endif()
    target_compile_definitions(${name} PRIVATE KINDREST_TEST_DATA="${tests_dir}/data"
                                               KINDREST_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_test(NAME ${name}
      COMMAND env WINEPREFIX=${KINDREST_WINEPREFIX} WINEDEBUG=-all RUN_UNDER=${KINDREST_WINE}
              sh ${tests_dir}/run-isolated.sh ${KINDREST_TEST_RUNS} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine TIMEOUT 300)
  endfunction()
  foreach(test IN ITEMS tst_support tst_log tst_settings tst_autostart tst_poems tst_poemlibrary
                        tst_poemlayout tst_hostilefiles tst_remindercycle tst_history tst_control)
    kindrest_add_windows_test(${test})
  endforeach()
  foreach(test IN ITEMS tst_cycle tst_poempicture tst_pages tst_statistics tst_screens)
    kindrest_add_windows_test(${test} WIDGETS)
  endforeach()
endif()
