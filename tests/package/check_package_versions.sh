#!/bin/sh
# The package's version as `make deb` gives it in a git checkout, made of a fresh copy of the
# source tree: the release's tree keeps the plain VERSION, and so does a tree tagged vVERSION;
# each later state (a commit after the release, a change not committed, a deleted file, a
# commit of them) gets a version that dpkg orders after the one before, so that apt installs it over
# an installed package. A commit builds the same bytes again; dist/ keeps the newest package
# alone, which the README's install line names.
# Usage: check_package_versions.sh SOURCE_DIR WORK_DIR VERSION
set -eu
source_dir=$1
work=$2
version=$3
# shellcheck source=tests/package/check_lib.sh
. "$(dirname "$0")/check_lib.sh"
arch=$(dpkg --print-architecture)
tree=$work/tree
"$source_dir/tests/support/fresh_copy.sh" "$source_dir" "$tree"
export GIT_AUTHOR_NAME=Sysop GIT_AUTHOR_EMAIL=sysop@example.invalid
export GIT_COMMITTER_NAME=Sysop GIT_COMMITTER_EMAIL=sysop@example.invalid
git() { command git -C "$tree" "$@"; }
commit() {
    git add -A
    GIT_AUTHOR_DATE="${1:-}" GIT_COMMITTER_DATE="${1:-}" git commit -qm "a change"
}
git init -q
commit '2026-12-25T12:00:00Z'

# `make deb` from a shell at the top of the tree; sets `package` and its version `built`. The
# package is then the only one of this architecture in dist/.
make_deb() {
    (cd "$tree" && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make deb) >"$work/deb.log" 2>&1 ||
        { cat "$work/deb.log"; exit 1; }
    package=$(tail -n 1 "$work/deb.log")
    [ "$(ls "$tree/dist/"corvath1_*_"$arch".deb)" = "$package" ] ||
        fail "dist/ holds other packages: $(ls "$tree/dist")"
    built=$(dpkg-deb -f "$package" Version)
}
# The state's version must come after the previous one.
newer() {
    dpkg --compare-versions "$2" gt "$1" || fail "$3: $2 is not newer than $1"
}

make_deb
released=$built
[ "$released" = "$version" ] || fail "the release's tree gives $released, not $version"

echo "a fix" >>"$tree/README.md"
commit '2026-12-26T08:30:00Z'
make_deb
after=$built
cp "$package" "$work/first.deb"
expected="$version+git20261226.083000.$(git rev-parse --short=7 HEAD)"
[ "$after" = "$expected" ] || fail "a commit after the release gives $after, not $expected"
newer "$released" "$after" "a commit after the release"
lintian "$package" >"$work/lintian" 2>/dev/null || true
grep '^[EW]:' "$work/lintian" && fail "lintian reports errors or warnings on $after"
make_deb
cmp -s "$work/first.deb" "$package" || fail "the same commit, built again, gives other bytes"

echo "a change" >>"$tree/README.md"
make_deb
changed=$built
newer "$after" "$changed" "a change not committed"
make_deb
[ "$built" = "$changed" ] || fail "the same changes, built again, give $built, not $changed"
# Builds with changes not committed are dated by the newest change, to the second.
sleep 1
rm "$tree/CHANGELOG.md"
make_deb
changed_again=$built
newer "$changed" "$changed_again" "a file deleted too"
sleep 1
commit
make_deb
committed=$built
newer "$changed_again" "$committed" "the changes committed"

git tag "v$version"
make_deb
tagged=$built
[ "$tagged" = "$version" ] || fail "the tree tagged v$version gives $tagged, not $version"

finish "package versions: $released < $after < $changed < $changed_again < $committed"
