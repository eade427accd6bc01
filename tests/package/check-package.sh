#!/usr/bin/env bash
# Builds the Debian package from an installed build and checks what it holds and needs.
# Usage: check-package.sh BUILD_DIR WORK_DIR VERSION
set -euo pipefail
build=$1
work=$2
version=$3
rm -rf "$work"
mkdir -p "$work"
cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/vindeka_*.deb)
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/vindeka ./usr/share/applications/vindeka.desktop \
    ./usr/share/icons/hicolor/scalable/apps/vindeka.svg ./usr/share/doc/vindeka/copyright; do
    grep -q " $path\$" <<<"$contents" || { echo "FAIL: $path missing from $deb"; exit 1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 qt6-qpa-plugins; do
    grep -q "$needed" <<<"$depends" || { echo "FAIL: Depends lacks $needed: $depends"; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "FAIL: version, not $version"; exit 1; }
# Unpacked into a fresh folder, the program is there and runnable.
dpkg-deb -x "$deb" "$work/root"
desktop=$work/root/usr/share/applications/vindeka.desktop
grep -qx 'Name=Vindeka' "$desktop" && grep -qx 'Comment=Diffusion av en gas från en E-kolv' "$desktop" &&
    grep -q '^Categories=.*Education;.*Science;' "$desktop" || { echo "FAIL: desktop entry"; exit 1; }
[ -x "$work/root/usr/bin/vindeka" ] || { echo "FAIL: program not executable"; exit 1; }
echo "package ok: $deb"
