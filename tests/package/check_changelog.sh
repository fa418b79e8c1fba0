#!/bin/sh
# CHANGELOG.md and the Debian changelog name the same releases, newest first, on the same
# dates; CHANGELOG.md may add an "Unreleased" section above them.
# Usage: check_changelog.sh SOURCE_DIR
set -eu
source_dir=$1
ours=$(sed -n 's/^## \([0-9][0-9.]*\) (\([0-9-]*\))$/\1 \2/p' "$source_dir/CHANGELOG.md")
changelog=$source_dir/packaging/deb/changelog
entry() { dpkg-parsechangelog -l "$changelog" --offset "$1" --count 1 -S "$2"; }
debian=$(i=0; while version=$(entry $i Version) && [ -n "$version" ]; do
    echo "$version $(date -u -d "$(entry $i Date)" +%F)"
    i=$((i + 1))
done)
[ -n "$ours" ] || { echo "CHANGELOG.md names no release as '## VERSION (YYYY-MM-DD)'"; exit 1; }
[ "$ours" = "$debian" ] || { printf 'CHANGELOG.md:\n%s\npackaging/deb/changelog:\n%s\n' "$ours" "$debian"; exit 1; }
echo "both changelogs name: $(echo "$ours" | tr '\n' ' ')"
