# The quote for the customer made through the window's commands, headless, and
# read back with poppler's tools as any reader of the PDF would. Not linked with
# print support, to show the window loads it on the first print only.
torvika_qt_test(quote SOURCES quote_test.cpp LIBS shell quote shell_testsupport)

# 見積書の項目 filled from the keyboard, kept as long as each field holds,
# cancelled, and read back from a damaged configuration.
torvika_qt_test(quotefields SOURCES quotefields_test.cpp LIBS shell quote shell_testsupport)

# The longest quotes: progress shown only for long work, cancelling a PDF or
# a preview, and the longest schedule's PDF read back whole.
torvika_qt_test(quote_long SOURCES quote_long_test.cpp LIBS shell shell_testsupport)
