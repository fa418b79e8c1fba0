# shellcheck shell=sh
# Shared by the packaging scripts: sourced, never run.
# The source tree's root: the nearest folder above the calling script that holds this file.
root=$(cd "$(dirname "$0")" && while [ ! -f packaging/lib.sh ] && [ "$PWD" != / ]; do cd ..; done && pwd)

# The release, as CMake took it from the project's one version when it configured the build
# folder that holds the file or folder named (that folder or the nearest one above it).
project_version() {
    start=$1
    [ -d "$start" ] || start=$(dirname "$1")
    cache=$(cd "$start" && while [ ! -f CMakeCache.txt ] && [ "$PWD" != / ]; do cd ..; done &&
        pwd)/CMakeCache.txt
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$cache" 2>/dev/null)
    [ -n "$version" ] || fail "$1 lies in no configured build folder"
    echo "$version"
}

# The package's version for the release VERSION. The tree of the release itself (its tag
# vVERSION or, without one, the commit that added its changelog entry) keeps VERSION, so that
# a release builds the same bytes again. A tree past it (later commits, or changes not yet
# committed) gets VERSION+gitDATE.TIME.COMMIT, which apt sees as newer than the release and
# than every earlier such build: dated by the last commit's time, or by the newest uncommitted
# change's. Outside a git checkout, VERSION.
package_version() {
    release=$1
    top=$(git -C "$root" rev-parse --show-toplevel 2>/dev/null) &&
        [ "$(cd "$top" && pwd -P)" = "$(cd "$root" && pwd -P)" ] || { echo "$release"; return; }
    base=$(git -C "$root" rev-parse -q --verify "refs/tags/v$release^{commit}") ||
        base=$(git -C "$root" log -1 --format=%H -S"corvath1 ($release)" -- packaging/deb/changelog)
    changes=$(git -C "$root" status --porcelain)
    if [ -z "$changes" ] && [ -n "$base" ] &&
        [ "$(git -C "$root" rev-list --count "$base..HEAD")" = 0 ]; then
        echo "$release"
        return
    fi
    if [ -n "$changes" ]; then
        # The newest change's time: a changed or new file's, or that of the folder a deleted
        # one was in. The same changes give the same version, in every package of a release.
        newest=$({ git -C "$root" diff -z --name-only HEAD
            git -C "$root" ls-files -z --others --exclude-standard; } |
            (cd "$root" && xargs -0 sh -c \
                'for f; do [ -e "$f" ] || f=$(dirname "$f"); stat -c %Y "$f"; done' sh) |
            sort -n | tail -n 1)
        [ -n "$newest" ] || newest=$(date +%s)
        stamp=$(TZ=UTC date -d "@$newest" +%Y%m%d.%H%M%S)
    else
        stamp=$(TZ=UTC git -C "$root" log -1 --format=%cd --date=format-local:%Y%m%d.%H%M%S)
    fi
    echo "$release+git$stamp.$(git -C "$root" rev-parse --short=7 HEAD)"
}

# The path named, from the root when it is relative to the current folder.
absolute_path() {
    case $1 in
    /*) echo "$1" ;;
    *) echo "$PWD/$1" ;;
    esac
}

# Built-Using for the C library linked into the program of a build folder: the source of the
# Debian package that holds that libc.a and, when that package was itself built from another
# one (a cross compiler's C library is), the C library's own source as that package names
# it, each at its exact version.
c_library_sources() {
    archive=$(sed -n 's/^CORVATH_LINKED_LIBC:INTERNAL=//p' "$1/CMakeCache.txt")
    [ -n "$archive" ] || fail "$1 names no C library linked in"
    holder=$(dpkg -S "$archive" | cut -d: -f1)
    [ -n "$holder" ] || fail "no package holds $archive"
    sources=$(dpkg-query -W -f '${source:Package} (= ${source:Version})' "$holder")
    # The C library's source package is the one this machine's own libc6-dev comes from.
    library=$(dpkg-query -W -f '${source:Package}' libc6-dev)
    case $sources in
    "$library "*) ;;
    *) sources="$sources, $(dpkg-query -W -f '${Built-Using}' "$holder" | tr ',' '\n' |
        sed -n "s/^ *\($library (= [^)]*)\)\$/\1/p")" ;;
    esac
    echo "$sources"
}

# Every artefact's timestamps: the date of the release's changelog entry, unless the caller
# sets its own. It needs no version control, so a bare source tree builds the same bytes.
source_date_epoch() {
    if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
        echo "$SOURCE_DATE_EPOCH"
    else
        dpkg-parsechangelog -l "$root/packaging/deb/changelog" -STimestamp ||
            fail "the changelog has no date to stamp the release with"
    fi
}

# LF line ends to CR LF, for files read on DOS and Windows and by the program itself: the
# file named, or standard input.
to_crlf() {
    sed 's/$/\r/' "$@"
}

# Fixed permissions and timestamps for every entry under a directory.
normalize_tree() {
    find "$1" -type d -exec chmod 0755 {} +
    find "$1" -type f -exec chmod 0644 {} +
    find "$1" -exec touch -h -d "@$2" {} +
}

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# A zip of the files in a directory, in the order given, with fixed timestamps (zip stores
# local time, hence TZ), permissions and no extra fields, so that its bytes repeat.
make_zip() {
    zip_file=$1
    zip_dir=$2
    zip_epoch=$3
    shift 3
    normalize_tree "$zip_dir" "$zip_epoch"
    rm -f "$zip_file"
    (cd "$zip_dir" && TZ=UTC zip -X -D -9 -q "$zip_file" "$@")
}

# The text files of the PC archives: CR LF throughout, and no line wider than the
# 80-column screen can show without wrapping.
check_pc_text() {
    if LC_ALL=C grep -qv "$(printf '\r')\$" "$1" || [ -n "$(tail -c 1 "$1" | tr -d '\n')" ]; then
        fail "$1: a line does not end in CR LF"
    fi
    LC_ALL=C awk 'length($0) > 80 { exit 1 }' "$1" || fail "$1: a line is wider than 79 columns"
}
