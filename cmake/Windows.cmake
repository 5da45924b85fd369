# The Windows program, cross-built with mingw-w64 (cmake/toolchains/,
# CMakePresets.json "windows"): no console window, its icon and version info,
# and the C++ tests that need no window. The mingw runtime DLLs (libstdc++,
# libgcc, winpthread) ship beside Qt's, which need them anyway.

set(KAVRELIN_WIN_ICON ${CMAKE_SOURCE_DIR}/packaging/windows/kavrelin-trainer.ico)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/kavrelin-trainer.rc.in
  ${CMAKE_BINARY_DIR}/kavrelin-trainer.rc @ONLY)
enable_language(RC)
target_sources(kavrelin-trainer PRIVATE ${CMAKE_BINARY_DIR}/kavrelin-trainer.rc)
set_target_properties(kavrelin-trainer PROPERTIES WIN32_EXECUTABLE ON)

# The database, database-free rules and the progress store: their tests need
# no window, so they run under Wine (`make windows-check`).
set(KAVRELIN_WINDOWS_TESTS
  tst_schema tst_queries tst_provisioning tst_content tst_damaged_db
  tst_game tst_cardbox tst_puzzlemaster tst_progressstore)
add_library(kavrelin_test_support STATIC
  tests/support/fakeplatform.cpp tests/support/testsupport.cpp)
target_include_directories(kavrelin_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests/support)
target_link_libraries(kavrelin_test_support PUBLIC kavrelin_core kavrelin_coreplugin kavrelin_assets Qt6::Test)
target_compile_definitions(kavrelin_test_support PUBLIC
  KAVRELIN_BUILD_DIR="${CMAKE_BINARY_DIR}"
  KAVRELIN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
enable_testing()
foreach(name IN LISTS KAVRELIN_WINDOWS_TESTS)
  add_executable(${name} tests/cpp/${name}.cpp)
  target_link_libraries(${name} PRIVATE kavrelin_test_support)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_dependencies(${name} kavrelin_desktop_assets)
  # CMAKE_CROSSCOMPILING_EMULATOR (Wine) runs it; WINEPATH finds Qt's DLLs.
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600 ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen;QT_HASH_SEED=0;WINEDEBUG=-all;WINEPATH=${KAVRELIN_WIN_PREFIX}/bin")
endforeach()
