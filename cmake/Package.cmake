# `cpack` in a build folder makes the Debian package of what `cmake --install` puts in place; its
# library dependencies come from dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_CONTACT "The Quorvel developers <developers@quorvel.org>")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvel replaces one text with another in many text files at once: collect folders and files,
type the extension masks, the text to find and the text to put in its place, and press Replace.
Changed files are written as UTF-8 with a byte-order mark and CR LF line breaks. The same
replacement runs without a window as 'quorvel replace', which can show its changes as a diff.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window is laid out for fonts these stand in for well; without them it falls back to DejaVu.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-noto-core)
include(CPack)
