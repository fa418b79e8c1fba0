#!/bin/sh
# `make`, `make install` into a prefix of its own and `make uninstall`, as the README gives
# them, at the top of a fresh copy of the source tree with its default build folder: the
# install names the prefix and installs the program stripped beside its manual page; the
# uninstall then removes every file it wrote. None of the three uses an option of xargs or rm
# that macOS and the BSDs lack.
# Usage: check_make_install.sh SOURCE_DIR WORK_DIR
set -eu
source_dir=$1
work=$2
prefix="$work/the prefix"
tree=$work/tree
rm -rf "$work"
mkdir -p "$work"
"$source_dir/tests/support/fresh_copy.sh" "$source_dir" "$tree"
# xargs and rm that take only the options POSIX gives them (and rm's -v, which the BSDs have),
# first on the PATH of every command below.
shims=$work/posix-tools
mkdir -p "$shims"
for tool in xargs:EILnpstx rm:fiRrv; do
    name=${tool%%:*}
    cat >"$shims/$name" <<SHIM
#!/bin/sh
for arg; do
    case \$arg in
    --) break ;;
    --*|-*[!${tool#*:}]*) echo "$name: \$arg is no option of macOS's or the BSDs' $name" >&2; exit 1 ;;
    -*) ;;
    *) break ;;
    esac
done
exec $(command -v "$name") "\$@"
SHIM
    chmod +x "$shims/$name"
done
# From a shell, not from inside the make that runs the tests.
make() {
    (cd "$tree" && PATH=$shims:$PATH env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make --no-print-directory "$@")
}

make >"$work/build.out" 2>&1 || { cat "$work/build.out"; exit 1; }
[ -x "$tree/build/corvath1" ] || { echo "make did not build build/corvath1"; exit 1; }
make install PREFIX="$prefix" >"$work/install.out" 2>&1 || { cat "$work/install.out"; exit 1; }
grep -qx "Installing into $prefix (make install PREFIX=... for another prefix)" "$work/install.out" ||
    { echo "make install does not name its prefix:"; cat "$work/install.out"; exit 1; }
(cd "$prefix" && find . -type f | sort) >"$work/files"
printf './bin/corvath1\n./share/man/man1/corvath1.1\n' | diff - "$work/files" ||
    { echo "make install wrote other files (above)"; exit 1; }
readelf -S "$prefix/bin/corvath1" | grep -q '\.symtab' && { echo "the installed program is not stripped"; exit 1; }
"$prefix/bin/corvath1" --version | grep -qx 'corvath1 [0-9.]*' || { echo "the installed program does not run"; exit 1; }

make uninstall >"$work/uninstall.out" 2>&1 || { cat "$work/uninstall.out"; exit 1; }
left=$(find "$prefix" -type f)
[ -z "$left" ] || { echo "make uninstall left: $left"; exit 1; }
# A second uninstall has nothing left to remove, and says so.
if make uninstall >"$work/again.out" 2>&1; then
    echo "a second make uninstall succeeds"; exit 1
fi
grep -q 'Nothing to uninstall' "$work/again.out" || { cat "$work/again.out"; exit 1; }
echo "make install and make uninstall checked"
