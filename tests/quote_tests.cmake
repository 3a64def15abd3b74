# The quote for the customer made through the window's commands, headless, and
# read back with poppler's tools as any reader of the PDF would. Not linked with
# print support, to show the window loads it on the first print only.
add_executable(quote_tests quote_test.cpp)
target_link_libraries(quote_tests PRIVATE shell quote shell_testsupport Qt6::Test torvika_warnings)
target_compile_definitions(quote_tests PRIVATE QT_NO_CAST_FROM_ASCII)
add_test(NAME quote COMMAND quote_tests)
set_tests_properties(quote PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
