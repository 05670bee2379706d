#!/usr/bin/env bash
# Sets up a Debian 12 machine for Звуколад, builds it, and then starts the
# program ("run"), runs every test ("test") or makes the Debian package
# ("package").
#   bash tools/build.sh run       build and start the program
#   bash tools/build.sh test      build and run all tests with CTest
#   bash tools/build.sh package   build and make zvukolad_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-run}"
build_dir="${BUILD_DIR:-build}"

packages=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev qt6-5compat-dev qt6-qpa-plugins
          libcanberra-dev libsmbclient-dev fonts-noto-core fonts-liberation2 fonts-crosextra-caladea
          # Qt's own dialogs (files, printing) in Russian
          qt6-translations-l10n)
# CPack's Debian packages: dpkg-shlibdeps finds the libraries the programs
# link, file tells it which files are programs.
if [ "$mode" = test ] || [ "$mode" = package ]; then
    packages+=(dpkg-dev file)
fi
if [ "$mode" = test ]; then
    packages+=(xvfb xauth xdotool x11-utils xclip imagemagick poppler-utils samba smbclient
               # window managers for the end-to-end tests (xfwm4 reads its
               # settings through a D-Bus session of its own), and a Wayland
               # compositor with Qt's Wayland platform
               openbox xfwm4 dbus-daemon dbus-x11 procps weston qt6-wayland
               # the installation and the package: menu entries, metainfo,
               # manual pages, and dpkg in a root of its own
               desktop-file-utils appstream groff-base fakeroot passwd)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build_dir" -j"$(nproc)"

case "$mode" in
run)
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        echo "Нет графического дисплея. Программа собрана: $build_dir/app/zvukolad." >&2
        echo "Запустите её в графическом сеансе или под виртуальным экраном:" >&2
        echo "    xvfb-run -s '-screen 0 1280x1024x24' $build_dir/app/zvukolad" >&2
        exit 2
    fi
    exec "$build_dir/app/zvukolad"
    ;;
test)
    ctest --test-dir "$build_dir" --output-on-failure -j2
    ;;
package)
    (cd "$build_dir" && cpack -G DEB)
    echo "Пакет готов: $(ls "$build_dir"/zvukolad_*.deb)"
    echo "Установка: sudo apt-get install ./$build_dir/$(cd "$build_dir" && ls zvukolad_*.deb)"
    ;;
*)
    echo "usage: $0 run|test|package" >&2
    exit 64
    ;;
esac
