# Bad input and failing files: the fuzz targets' inputs replayed, a million
# random plans, and real file-system failures for both files.
add_executable(robustness_tests robustness_replay_test.cpp robustness_stress_test.cpp
    robustness_files_test.cpp)
target_link_libraries(robustness_tests PRIVATE fuzzchecks settingsfile settings_testsupport
    GTest::gtest_main torvika_warnings)
target_compile_definitions(robustness_tests PRIVATE TORVIKA_FUZZ_DIR="${PROJECT_SOURCE_DIR}/fuzz"
    # The sanitizers slow the checks down about fourfold; a fifth of the plans
    # keeps that run as short as the normal one.
    $<$<BOOL:${TORVIKA_SANITIZE}>:TORVIKA_STRESS_PLANS=200000>)
add_test(NAME robustness COMMAND robustness_tests)

# The customer's file's seeds and found inputs, where the toolkit's core is
# built.
if(TARGET quotefilechecks)
    target_sources(robustness_tests PRIVATE robustness_quotefile_test.cpp)
    target_link_libraries(robustness_tests PRIVATE quotefilechecks)
endif()
