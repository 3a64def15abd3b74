# The main window driven by real key presses and clicks, headless.
add_executable(shell_window_tests shell_window_test.cpp)
target_link_libraries(shell_window_tests PRIVATE shell Qt6::Test torvika_warnings)
target_compile_definitions(shell_window_tests PRIVATE QT_NO_CAST_FROM_ASCII
    TORVIKA_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
add_test(NAME shell_window COMMAND shell_window_tests)
set_tests_properties(shell_window PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
