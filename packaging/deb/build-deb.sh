#!/bin/sh
# Builds the Debian package of one architecture with dpkg-deb, from a Release build.
# Usage: build-deb.sh ARCH BUILD_DIR OUTPUT_DIR   (ARCH: amd64, arm64 or armhf)
# Writes OUTPUT_DIR/corvath1_VERSION_ARCH.deb. Two runs on the same commit give the same bytes.
set -eu
# shellcheck source=packaging/lib.sh
. "$(dirname "$0")/../lib.sh"
[ $# -eq 3 ] || fail "usage: build-deb.sh ARCH BUILD_DIR OUTPUT_DIR"
arch=$1
build=$2
output=$3
here=$root/packaging/deb
epoch=$(source_date_epoch)

toolchain=""
if [ "$arch" != "$(dpkg --print-architecture)" ]; then
    case $arch in
    arm64) toolchain=$root/cmake/toolchains/aarch64-linux-gnu.cmake ;;
    armhf) toolchain=$root/cmake/toolchains/arm-linux-gnueabihf.cmake ;;
    *) fail "no cross toolchain for $arch" ;;
    esac
    compiler=$(sed -n 's/^set(CMAKE_CXX_COMPILER \(.*\))/\1/p' "$toolchain")
    command -v "$compiler" >/dev/null || fail "$compiler is missing (apt-get install g++-$(basename "$toolchain" .cmake | tr _ -))"
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    ${toolchain:+-DCMAKE_TOOLCHAIN_FILE=$toolchain} >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target corvath1 >/dev/null
version=$(project_version "$build")

# The changelog and the manual page name the release themselves; they must agree.
changelog_version=$(dpkg-parsechangelog -l "$here/changelog" -S Version)
[ "$changelog_version" = "$version" ] ||
    fail "packaging/deb/changelog starts with $changelog_version, the project is $version: add an entry"
grep -q "^\.TH .* \"Corvathjester $version\"" "$root/doc/corvath1.1" ||
    fail "doc/corvath1.1: its .TH line does not name Corvathjester $version"

# The tree as installed, with the program stripped by the toolchain's own strip of its
# symbols and of the compiler's notes.
stage=$build/deb-root
rm -rf "$stage"
umask 022
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
binary=$stage/usr/bin/corvath1
strip=$(sed -n 's/^CMAKE_STRIP:FILEPATH=//p' "$build/CMakeCache.txt")
"${strip:-strip}" --remove-section=.comment --remove-section=.note "$binary"
gzip -9n "$stage/usr/share/man/man1/corvath1.1"
doc=$stage/usr/share/doc/corvath1
mkdir -p "$doc/examples"
cp "$here/copyright" "$doc/copyright"
gzip -9n <"$here/changelog" >"$doc/changelog.gz"
to_crlf "$root/packaging/samples/linux.cfg" >"$doc/examples/CORVATH1.CFG"
cp "$here/corvath1.service" "$here/corvath1.timer" "$doc/examples/"
normalize_tree "$stage" "$epoch"
chmod 0755 "$binary"

mkdir -p "$stage/DEBIAN"
# A maintainer script of its own only where it has a check to make.
[ -f "$here/preinst.$arch" ] && cp "$here/preinst.$arch" "$stage/DEBIAN/preinst"

# The control file as Debian's tools write it: Depends from the symbols files of the
# libraries the program needs (for another architecture, that architecture's own C library,
# installed beside this one's), Installed-Size from the tree.
source=$build/deb-source
rm -rf "$source"
mkdir -p "$source/debian"
cp "$here/control" "$here/changelog" "$source/debian/"
(
    cd "$source"
    export DEB_HOST_ARCH="$arch"
    dpkg-shlibdeps -e"$binary"
    dpkg-gencontrol -P"$stage"
)
(cd "$stage" && find usr -type f | LC_ALL=C sort | xargs md5sum) >"$stage/DEBIAN/md5sums"
normalize_tree "$stage/DEBIAN" "$epoch"
[ -f "$stage/DEBIAN/preinst" ] && chmod 0755 "$stage/DEBIAN/preinst"

mkdir -p "$output"
package=$output/corvath1_${version}_$arch.deb
SOURCE_DATE_EPOCH=$epoch dpkg-deb --root-owner-group -Zxz --threads-max=1 --build "$stage" "$package" >/dev/null
echo "$package"
