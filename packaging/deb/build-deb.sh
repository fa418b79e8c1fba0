#!/bin/sh
# Builds the Debian package of one architecture with dpkg-deb, from a Release build.
# Usage: build-deb.sh ARCH BUILD_DIR OUTPUT_DIR   (ARCH: amd64, arm64 or armhf)
# Writes OUTPUT_DIR/corvath1_VERSION_ARCH.deb (VERSION as package_version in lib.sh gives it).
# Two runs on the same commit give the same bytes.
set -eu
# shellcheck source=packaging/lib.sh
. "$(dirname "$0")/../lib.sh"
[ $# -eq 3 ] || fail "usage: build-deb.sh ARCH BUILD_DIR OUTPUT_DIR"
arch=$1
# Absolute, for the steps below that run in other folders.
build=$(absolute_path "$2")
output=$(absolute_path "$3")
here=$root/packaging/deb
epoch=$(source_date_epoch)

# This machine's own compiler for its own architecture; for another, that architecture's
# preset in CMakePresets.json, which names the cross compiler and how it links.
preset=""
if [ "$arch" != "$(dpkg --print-architecture)" ]; then
    (cd "$root" && cmake --list-presets) | grep -q "^ *\"$arch\"" ||
        fail "CMakePresets.json has no preset for $arch"
    preset="--preset $arch"
fi
# shellcheck disable=SC2086 # the preset is two words or none
cmake -S "$root" -B "$build" $preset -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target corvath1 >/dev/null
version=$(project_version "$build")

# The changelog and the manual page name the release themselves; they must agree.
changelog_version=$(dpkg-parsechangelog -l "$here/changelog" -S Version)
[ "$changelog_version" = "$version" ] ||
    fail "packaging/deb/changelog starts with $changelog_version, the project is $version: add an entry"
grep -q "^\.TH .* \"Corvathjester $version\"" "$root/doc/corvath1.1" ||
    fail "doc/corvath1.1: its .TH line does not name Corvathjester $version"
package_version=$(package_version "$version")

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

# The control file as Debian's tools write it, Installed-Size from the tree. A program that
# uses the system's C library depends on it, as the library's symbols file says (for another
# architecture, that architecture's own C library, installed beside this one's). A program
# with the C library linked in depends on nothing, names that library's source so that the
# archive keeps it (Built-Using), as Debian asks, and says in lintian's overrides why it is
# static. The compiler's helpers (libgcc), linked into every program, are under GCC's
# runtime library exception and need no such line.
source=$build/deb-source
rm -rf "$source"
mkdir -p "$source/debian" "$stage/DEBIAN"
cp "$here/control" "$here/changelog" "$source/debian/"
export DEB_HOST_ARCH="$arch"
if grep -q '^CORVATH_LINKED_LIBC:' "$build/CMakeCache.txt"; then
    overrides=$stage/usr/share/lintian/overrides
    mkdir -p "$overrides"
    cp "$here/static.lintian-overrides" "$overrides/corvath1"
    normalize_tree "$stage/usr/share/lintian" "$epoch"
    (cd "$source" && dpkg-gencontrol -P"$stage" -v"$package_version" -Vshlibs:Depends= \
        -DBuilt-Using="$(c_library_sources "$build")")
else
    (cd "$source" && dpkg-shlibdeps -e"$binary" && dpkg-gencontrol -P"$stage" -v"$package_version")
fi
(cd "$stage" && find usr -type f | LC_ALL=C sort | xargs md5sum) >"$stage/DEBIAN/md5sums"
normalize_tree "$stage/DEBIAN" "$epoch"

mkdir -p "$output"
package=$output/corvath1_${package_version}_$arch.deb
# One compression thread, whatever the machine, for the same bytes; Debian 11's dpkg-deb
# compresses with one and knows no such option.
threads=""
dpkg-deb --help | grep -q -- --threads-max && threads=--threads-max=1
SOURCE_DATE_EPOCH=$epoch dpkg-deb --root-owner-group -Zxz $threads --build "$stage" "$package" >/dev/null
echo "$package"
