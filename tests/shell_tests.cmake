# The main window shown in a folder of its own, with its modal boxes answered.
add_library(shell_testsupport STATIC shell_testsupport.cpp)
target_link_libraries(shell_testsupport PUBLIC shell Qt6::Widgets Qt6::Test PRIVATE torvika_warnings)
target_compile_definitions(shell_testsupport PRIVATE QT_NO_CAST_FROM_ASCII)

# The main window driven by real key presses and clicks, headless.
add_executable(shell_window_tests shell_window_test.cpp)
target_link_libraries(shell_window_tests PRIVATE shell shell_testsupport Qt6::Test torvika_warnings)
target_compile_definitions(shell_window_tests PRIVATE QT_NO_CAST_FROM_ASCII
    TORVIKA_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
add_test(NAME shell_window COMMAND shell_window_tests)
set_tests_properties(shell_window PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# The payment schedule window: following the plan, CSV, copy, keyboard.
add_executable(schedule_window_tests schedule_window_test.cpp)
target_link_libraries(schedule_window_tests PRIVATE shell shell_testsupport Qt6::Test
    torvika_warnings)
target_compile_definitions(schedule_window_tests PRIVATE QT_NO_CAST_FROM_ASCII)
add_test(NAME schedule_window COMMAND schedule_window_tests)
set_tests_properties(schedule_window PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# The 回数別早見表 and 予算から計算 windows: following the plan, figures,
# CSV, and answers put back into the main window.
foreach(window quick budget)
    add_executable(${window}_window_tests ${window}_window_test.cpp)
    target_link_libraries(${window}_window_tests PRIVATE shell shell_testsupport Qt6::Test
        torvika_warnings)
    target_compile_definitions(${window}_window_tests PRIVATE QT_NO_CAST_FROM_ASCII)
    add_test(NAME shell_${window}_window COMMAND ${window}_window_tests)
    set_tests_properties(shell_${window}_window PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endforeach()
