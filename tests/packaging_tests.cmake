# The installed tree and the Debian package, checked with the desktop's own
# validators. Not in a sanitizer build: its executable needs the sanitizer
# runtimes, so its package is not the one that ships, and the files checked
# here are the same as in the normal build.
if(NOT TORVIKA_SANITIZE)
    add_test(NAME install_tree
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/packaging/installcheck ${CMAKE_BINARY_DIR})
    add_test(NAME debian_package
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/packaging/debcheck ${CMAKE_BINARY_DIR})
    # Both install from the same build tree, which records each install in one file.
    set_tests_properties(install_tree debian_package PROPERTIES RESOURCE_LOCK build_install)
endif()

# The program's desktop identity, icon, toolkit texts and input hints. In the C
# locale, to show the texts are Japanese whatever the session's language.
add_executable(desktopintegration_tests desktopintegration_test.cpp)
target_link_libraries(desktopintegration_tests PRIVATE shell Qt6::Test torvika_warnings)
target_compile_definitions(desktopintegration_tests PRIVATE QT_NO_CAST_FROM_ASCII
    TORVIKA_DATA="${PROJECT_SOURCE_DIR}/data")
add_test(NAME desktop_integration COMMAND desktopintegration_tests)
set_tests_properties(desktop_integration PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C;LANG=C;LANGUAGE=")

# The window at the scale factors of high-density screens.
add_executable(hidpi_tests hidpi_test.cpp)
target_link_libraries(hidpi_tests PRIVATE shell Qt6::Test torvika_warnings)
target_compile_definitions(hidpi_tests PRIVATE QT_NO_CAST_FROM_ASCII)
foreach(factor 1.5 2)
    add_test(NAME hidpi_${factor} COMMAND hidpi_tests)
    set_tests_properties(hidpi_${factor} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${factor}")
endforeach()
