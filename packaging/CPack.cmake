# The Debian package, made in the build folder with `cpack -G DEB`. The
# libraries the programs link come from dpkg-shlibdeps; the rest are named.
set(ZV_MAINTAINER "Zvukolad developers <developers@zvukolad.example.org>" CACHE STRING
    "The maintainer named in the package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zvukolad)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ZV_MAINTAINER}")
set(CPACK_PACKAGE_VENDOR "Zvukolad developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "music notation tutor for school pupils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZV_HOMEPAGE}")
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[Zvukolad (Звуколад) teaches and tests the basics of music notation, in
Russian: notes on the treble and bass staves, note and rest durations, piano
keys, intervals, chords, meter and key signatures, in sixteen exercises. A
pupil answers by typing, by clicking a note or a key, or by choosing one of
four options, and every attempt is appended to the teacher's results file.

Installed from this package, every pupil account of the computer (the
accounts in the group zvukolad) writes to one results file of the computer.
The teacher's journal, zvukolad-journal, shows the lessons of a class.]=])
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# passwd: the group is made by the maintainer scripts. libsmbclient: results
# files in a shared folder of the teacher's computer (loaded when needed).
# A font with Cyrillic letters for the journal, which uses the system's
# fonts; the lesson windows carry theirs inside the program.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "passwd, libsmbclient, fonts-dejavu-core | fonts-liberation2")
# Wayland sessions, Qt's own dialogs in Russian, sounds through PulseAudio or
# PipeWire.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, libcanberra-pulse")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_BINARY_DIR}/packaging/debian/postinst
    ${CMAKE_CURRENT_BINARY_DIR}/packaging/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
