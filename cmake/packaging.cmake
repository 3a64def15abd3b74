# A Debian package of the installed program. Its library dependencies are read
# from the executable by dpkg-shlibdeps, so they match the machine that built it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torvika)
set(CPACK_PACKAGE_VENDOR "Torvika developers")
set(CPACK_PACKAGE_CONTACT "Torvika developers <torvika@torvika.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Installment credit calculator with a Japanese interface")
set(CPACK_PACKAGE_DESCRIPTION
    "Torvika works out the installment fee, the first and the later monthly\n\
payments, the bonus-month additions and the share of take-home pay that an\n\
installment purchase takes, and writes the main figures to a text report.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION share/doc/torvika RENAME copyright)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://torvika.example/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Every caption is Japanese: without a CJK font the window shows empty boxes.
# IPA Gothic, which the window prefers, and no other: with Noto Sans CJK
# alone, the quote's PDF reads back common kanji as the radicals that share
# their shapes (支 as ⽀), so a search for 支払 finds nothing.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
# The toolkit's own texts (a text field's context menu) in Japanese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
