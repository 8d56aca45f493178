# `cpack` in a build folder makes the Debian package of what `cmake --install` puts in place; its
# library dependencies come from dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_CONTACT "The Quorvel developers <developers@quorvel.org>")
# Each line of the long description stays within 80 columns in the package's control file.
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvel replaces one text with another in many text files at once: collect
folders and files, type the extension masks, the text to find and the text to
put in its place, and press Replace. Changed files are written as UTF-8 with a
byte-order mark and CR LF line breaks. The same replacement runs without a
window as 'quorvel replace', which can show its changes as a diff.")
# The packaging's own revision of this version (its changelog is then changelog.Debian.gz). "0quorvel"
# marks a package made by the project rather than a distribution: it sorts before a distribution's
# own first revision (-1), which then replaces it.
set(CPACK_DEBIAN_PACKAGE_RELEASE 0quorvel1)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window is laid out for fonts these stand in for well; without them it falls back to DejaVu.
# On a Wayland desktop Qt needs its Wayland plugin, which is recommended rather than required: apt
# installs it along by default, while the command line and X11 sessions (the window falls back to
# X11 when it is missing) need none of its libraries. Qt's own translations put its dialogs and
# buttons in the language the program speaks; without them those stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, qt6-wayland, qt6-translations-l10n")
# Skipping what git ignores asks git; without it that one option is refused.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "git")

set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
set(debian ${PROJECT_SOURCE_DIR}/data/debian)

# The machine-readable copyright file carries the licence text of LICENSE as its License paragraph:
# indented by one space, with blank lines written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(FIND "${licence}" "Permission" start)
string(SUBSTRING "${licence}" ${start} -1 licence)
string(STRIP "${licence}" licence)
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " QUORVEL_MIT_TEXT " ${licence}")
configure_file(${debian}/copyright.in copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${doc_folder})

# The changelog's newest entry names the version being packaged.
file(STRINGS ${debian}/changelog newest LIMIT_COUNT 1)
set(package_version ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
if(NOT newest MATCHES "^${CPACK_PACKAGE_NAME} \\(${package_version}\\) ")
  message(FATAL_ERROR "data/debian/changelog: the newest entry is not ${package_version}: ${newest}")
endif()
# Compressed without name and time (-n), so that two builds give the same bytes.
configure_file(${debian}/changelog changelog.Debian COPYONLY)
add_custom_command(OUTPUT changelog.Debian.gz COMMAND ${QUORVEL_GZIP} -9 -n -k -f changelog.Debian
                   DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian VERBATIM)
add_custom_target(quorvel_changelog ALL DEPENDS changelog.Debian.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz DESTINATION ${doc_folder})

# A stripped program still holds the compiler's notes (.comment, .note), which a distribution's own
# stripping removes as well.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:quorvel>\"
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBEXECDIR}/quorvel/$<TARGET_FILE_NAME:quorvel-window>\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# Read by cpack when it makes the package: every time in it is the date of the changelog's newest
# entry, as a distribution's build would set it, unless SOURCE_DATE_EPOCH says otherwise.
set(CPACK_QUORVEL_CHANGELOG ${debian}/changelog)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageTime.cmake)
include(CPack)
