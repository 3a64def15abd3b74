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
torvika_qt_program(desktop_integration SOURCES desktopintegration_test.cpp LIBS shell
    DEFINITIONS TORVIKA_DATA="${PROJECT_SOURCE_DIR}/data")
torvika_qt_run(desktop_integration desktop_integration LC_ALL=C LANG=C LANGUAGE=)

# The window at the scale factors of high-density screens.
torvika_qt_program(hidpi SOURCES hidpi_test.cpp LIBS shell)
foreach(factor 1.5 2)
    torvika_qt_run(hidpi_${factor} hidpi QT_SCALE_FACTOR=${factor})
endforeach()
