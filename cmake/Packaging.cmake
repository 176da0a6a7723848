# The terminal's Debian package (CPack): the executable and its loaded modules in
# /usr/lib/<multiarch>/pos-terminal (the terminal loads its modules from its own folder;
# /usr/bin/pos-terminal is a link to it), the desktop entry, the icon in the hicolor sizes, a
# manual page and the licence notes. The deployment values stay compiled in: a deployment
# configures its own POS_* values and edition, and the package is named after the edition and
# versioned with the build number (pos-terminal-<edition>_<version>_<arch>.deb). The demo
# servers, tests and tools are not in it.
#
#   cmake --build <build> --target package-terminal      (builds the terminal, then the package)
#   cpack -G DEB --config <build>/CPackConfig.cmake       (packages an already built terminal)

set(POS_PACKAGE_MAINTAINER "POS terminal developers <pos-terminal@example.com>" CACHE STRING
  "Maintainer named in the terminal's Debian package")
set(POS_PACKAGE_NAME "pos-terminal-${POS_PROJECT_NAME}")
set(POS_PACKAGE_VERSION "${PROJECT_VERSION}.${POS_APP_BUILD_NUMBER}")
set(POS_PACKAGE_EDITION "${POS_PROJECT_NAME}")
string(SUBSTRING "${POS_PROJECT_NAME}" 0 1 _pos_initial)
string(SUBSTRING "${POS_PROJECT_NAME}" 1 -1 _pos_rest)
string(TOUPPER "${_pos_initial}" _pos_initial)
set(POS_PACKAGE_EDITION_TITLE "${_pos_initial}${_pos_rest}")
set(POS_PACKAGE_TITLE "${POS_PACKAGE_EDITION_TITLE} POS")
set(POS_PACKAGE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(_pos_pkg_dir ${PROJECT_BINARY_DIR}/packaging)
# A private folder of the architecture's library folder (no ldconfig, no public libraries).
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(POS_PACKAGE_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/pos-terminal)
else()
  set(POS_PACKAGE_LIBDIR lib/pos-terminal)
endif()
set(_pos_pkg_src ${PROJECT_SOURCE_DIR}/packaging)

# The changelog's date: the commit's, so that the same tree packages the same way.
set(POS_PACKAGE_DATE "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%aD
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE POS_PACKAGE_DATE
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(POS_PACKAGE_DATE STREQUAL "")
  string(TIMESTAMP POS_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()
configure_file(${_pos_pkg_src}/pos-terminal.desktop.in ${_pos_pkg_dir}/pos-terminal.desktop @ONLY)
configure_file(${_pos_pkg_src}/copyright.in ${_pos_pkg_dir}/copyright @ONLY)
configure_file(${_pos_pkg_src}/changelog.in ${_pos_pkg_dir}/changelog @ONLY)
configure_file(${_pos_pkg_src}/pos-terminal.1.in ${_pos_pkg_dir}/pos-terminal.1 @ONLY)
file(MAKE_DIRECTORY ${_pos_pkg_dir}/bin)
file(CREATE_LINK ../${POS_PACKAGE_LIBDIR}/pos-terminal ${_pos_pkg_dir}/bin/pos-terminal SYMBOLIC)

# The icon sizes are made from the splash logo by a small Qt program of the build (never
# installed), with the terminal.
add_executable(pos-icon-sizes ${_pos_pkg_src}/icon_sizes.cpp)
target_link_libraries(pos-icon-sizes PRIVATE Qt6::Gui)
set(_pos_logo ${PROJECT_SOURCE_DIR}/assets/images/app_logo.png)
set(_pos_icons)
foreach(_size ${POS_PACKAGE_ICON_SIZES})
  list(APPEND _pos_icons ${_pos_pkg_dir}/hicolor/${_size}x${_size}/apps/pos-terminal.png)
endforeach()
add_custom_command(OUTPUT ${_pos_icons}
  COMMAND pos-icon-sizes ${_pos_logo} ${_pos_pkg_dir}/hicolor pos-terminal ${POS_PACKAGE_ICON_SIZES}
  DEPENDS pos-icon-sizes ${_pos_logo}
  COMMENT "The terminal's icon in the hicolor sizes")
find_program(POS_GZIP gzip REQUIRED)
set(_pos_compressed)
foreach(_f changelog pos-terminal.1)
  add_custom_command(OUTPUT ${_pos_pkg_dir}/${_f}.gz
    COMMAND ${POS_GZIP} -9nkf ${_pos_pkg_dir}/${_f}
    DEPENDS ${_pos_pkg_dir}/${_f})
  list(APPEND _pos_compressed ${_pos_pkg_dir}/${_f}.gz)
endforeach()
add_custom_target(pos_terminal_package_files DEPENDS ${_pos_icons} ${_pos_compressed})
add_dependencies(pos-terminal pos_terminal_package_files)

set(_pos_modules)
foreach(_m pos_media pos_scanner pos_web_engine)
  if(TARGET ${_m})
    list(APPEND _pos_modules ${_m})
  endif()
endforeach()
# The web engine module calls nothing of the C library itself, and a shared object that does
# not name it is refused by the package checks (lintian); it is named explicitly.
if(TARGET pos_web_engine)
  target_link_options(pos_web_engine PRIVATE "LINKER:--push-state,--no-as-needed,-lc,--pop-state")
endif()
# Nothing installed needs a search path: the system's libraries are in the system's folders and
# the terminal opens its modules by their full path (Qt's project set-up would give "$ORIGIN").
set_target_properties(pos-terminal ${_pos_modules} PROPERTIES INSTALL_RPATH "")
install(TARGETS pos-terminal RUNTIME DESTINATION ${POS_PACKAGE_LIBDIR} COMPONENT terminal)
install(TARGETS ${_pos_modules} LIBRARY DESTINATION ${POS_PACKAGE_LIBDIR} COMPONENT terminal
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${_pos_pkg_dir}/bin/pos-terminal DESTINATION bin COMPONENT terminal)
install(FILES ${_pos_pkg_dir}/pos-terminal.desktop DESTINATION share/applications COMPONENT terminal)
install(FILES ${_pos_pkg_dir}/pos-terminal.1.gz DESTINATION share/man/man1 COMPONENT terminal)
install(DIRECTORY ${_pos_pkg_dir}/hicolor DESTINATION share/icons COMPONENT terminal)
install(FILES ${_pos_pkg_dir}/copyright ${_pos_pkg_dir}/changelog.gz
  DESTINATION share/doc/${POS_PACKAGE_NAME} COMPONENT terminal)

# What the screens load at run time and dpkg-shlibdeps cannot see: the QML modules they import,
# the faces (app_fonts.h), Qt's image, TLS and media back ends and the speech plugin.
set(_pos_runtime_packages
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick
  qml6-module-qtquick-window qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-shapes
  fonts-inter fonts-material-design-icons-iconfont fonts-dejavu-core
  libqt6svg6 libssl3 gstreamer1.0-plugins-base gstreamer1.0-plugins-good qt6-speech-speechd-plugin)
if(TARGET pos_web_engine)
  list(APPEND _pos_runtime_packages qml6-module-qtwebengine)
endif()
list(JOIN _pos_runtime_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# The keyring that keeps the sign-in, the voices, and the graphics drivers of a bare machine.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring, speech-dispatcher-espeak-ng, libgl1-mesa-dri, qt6-wayland")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${POS_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${POS_PACKAGE_VERSION})
set(CPACK_PACKAGE_CONTACT ${POS_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${POS_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};terminal;/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# One edition per machine: the editions install the same files.
set(CPACK_DEBIAN_PACKAGE_PROVIDES pos-terminal)
set(CPACK_DEBIAN_PACKAGE_CONFLICTS pos-terminal)
set(CPACK_DEBIAN_PACKAGE_REPLACES pos-terminal)
# CPack puts the summary first and indents the lines below it; an empty line separates paragraphs.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Point-of-sale terminal (${POS_PACKAGE_EDITION_TITLE} edition)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The point-of-sale terminal for restaurants, cafés and shops: catalogue, carts,
orders, tables, kitchen display, payments, receipts and labels on the shop's
printers, history and refunds, shifts, reports and inventory.

This build is the ${POS_PROJECT_NAME} edition for the back office at
${POS_BASE_URL}, environment ${POS_ENVIRONMENT}.")
include(CPack)

add_custom_target(package-terminal
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${PROJECT_BINARY_DIR}/CPackConfig.cmake
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  COMMENT "The terminal's Debian package"
  VERBATIM)
add_dependencies(package-terminal pos-terminal ${_pos_modules})

# The package of this build folder's terminal: made, unpacked into a scratch root and checked
# (contents, desktop entry, lintian where installed), its terminal started with --version.
list(JOIN _pos_modules "," _pos_module_list)
list(JOIN POS_PACKAGE_ICON_SIZES " " _pos_icon_size_list)
add_test(NAME package.Terminal
  COMMAND bash ${_pos_pkg_src}/check_package.sh ${PROJECT_BINARY_DIR} ${POS_PACKAGE_NAME}
    ${POS_PACKAGE_VERSION} ${POS_PROJECT_NAME} usr/${POS_PACKAGE_LIBDIR} "${_pos_module_list}"
    "${_pos_icon_size_list}")
set_tests_properties(package.Terminal PROPERTIES TIMEOUT 600 ENVIRONMENT "CPACK=${CMAKE_CPACK_COMMAND}")
