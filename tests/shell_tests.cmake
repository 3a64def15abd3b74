# The main window shown in a folder of its own, with its modal boxes answered.
add_library(shell_testsupport STATIC shell_testsupport.cpp pdfreader.cpp)
target_link_libraries(shell_testsupport PUBLIC shell Qt6::Widgets Qt6::Test PRIVATE torvika_qt)
# Compiled once for every Qt test program (see torvika_qt_program).
target_precompile_headers(shell_testsupport PRIVATE ${TORVIKA_QT_HEADERS} <QTest>)

# The main window driven by real key presses and clicks, headless.
torvika_qt_test(main_window SOURCES shell_window_test.cpp LIBS shell shell_testsupport
    DEFINITIONS TORVIKA_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")

# The windows that show the plan in another form: the payment schedule, the
# 回数別早見表 and 予算から計算: following the plan, figures, CSV, copy, and
# answers put back into the main window.
foreach(window schedule quick budget)
    torvika_qt_test(${window}_window SOURCES ${window}_window_test.cpp
        LIBS shell shell_testsupport)
endforeach()

# Answers of the 早見表 and the budget window put into the main window, and
# taken back with Ctrl+Z.
torvika_qt_test(adoption SOURCES adoption_test.cpp LIBS shell shell_testsupport)

# The 早見表's fee chart over any fees, its axes as plain values.
torvika_qt_test(fee_chart SOURCES feechart_test.cpp LIBS shell)

# Every file dialog of the program lists a folder without reading the files
# in it.
torvika_qt_test(file_dialog SOURCES file_dialog_test.cpp LIBS shellcommon)

# お支払い条件: the dialog by keyboard, the sheet and the windows following it,
# the terms kept in the per-user configuration and a damaged one read safely.
torvika_qt_test(terms_window SOURCES terms_window_test.cpp LIBS shell shell_testsupport)

# fontconfig started the program's quicker way finds the fonts of its own
# start.
add_executable(font_start_tests fontstart_test.cpp ${PROJECT_SOURCE_DIR}/shell/mainwindow/fontstart.cpp)
target_include_directories(font_start_tests PRIVATE ${PROJECT_SOURCE_DIR}/shell/mainwindow)
target_link_libraries(font_start_tests PRIVATE Fontconfig::Fontconfig GTest::gtest_main
    torvika_warnings)
add_test(NAME font_start COMMAND font_start_tests)

# 比較表: plans added from the keyboard, adopted and removed, its CSV, copy,
# PDF and the refusal of a fifth plan.
torvika_qt_test(compare_window SOURCES compare_window_test.cpp LIBS shell shell_testsupport
    DEFINITIONS TORVIKA_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")

# The customer's file through the window: saved and opened with the file
# dialogs, damaged files refused, the recent files and the title by keyboard.
torvika_qt_test(quotefile_window SOURCES quotefile_window_test.cpp
    LIBS shell shell_testsupport quotefile
    DEFINITIONS TORVIKA_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/fixtures")

# The toolkit's own pictures in the main window read as PNG: no image plugin
# loaded before or by the first frame, and the same frame and arrows drawn.
torvika_qt_test(png_style SOURCES pngstyle_test.cpp LIBS shell)

# A clerk's random sessions over every window, menu command and dialog: the
# program keeps running and every message says something.
torvika_qt_test(random_use SOURCES random_use_test.cpp LIBS shell shell_testsupport)
