# Settings file: real files in a temporary working directory, no toolkit.
add_library(settings_testsupport STATIC settings_testsupport.cpp)
target_include_directories(settings_testsupport PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(settings_testsupport PRIVATE torvika_warnings)

add_executable(settings_file_tests settings_file_test.cpp)
target_link_libraries(settings_file_tests PRIVATE settingsfile settings_testsupport GTest::gtest
    torvika_warnings)
add_test(NAME settings_file COMMAND settings_file_tests)

# Settings dialog: real widgets, real key presses and message boxes, headless.
if(TORVIKA_GUI)
    add_library(settings_dialogdriver STATIC settings_dialogdriver.cpp)
    target_link_libraries(settings_dialogdriver PUBLIC Qt6::Widgets Qt6::Test PRIVATE torvika_qt)
    torvika_qt_test(settings_dialog SOURCES settings_dialog_test.cpp
        LIBS settings settings_testsupport settings_dialogdriver)

    # The settings as the user meets them: opened from the main window's menu,
    # shown by its indicators, used by its calculation and read back at the
    # next start.
    torvika_qt_test(settings_window SOURCES settings_window_test.cpp
        LIBS shell settings_testsupport settings_dialogdriver)
endif()
