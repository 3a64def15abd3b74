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
