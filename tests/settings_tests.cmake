# Settings file: real files in a temporary working directory, no toolkit.
add_library(settings_testsupport STATIC settings_testsupport.cpp)
target_include_directories(settings_testsupport PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(settings_testsupport PRIVATE torvika_warnings)

add_executable(settings_file_tests settings_file_test.cpp)
target_link_libraries(settings_file_tests PRIVATE settingsfile settings_testsupport GTest::gtest
    torvika_warnings)
add_test(NAME settings_file COMMAND settings_file_tests)
