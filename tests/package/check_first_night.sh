#!/bin/sh
# The README's first configuration on Linux, run as it stands in a shell without a terminal,
# in a temporary board folder, with the package's files where they were extracted: the
# first run must write both bulletins, with the footer the sysop put in.
# Usage: check_first_night.sh PACKAGE_ROOT README WORK_DIR
set -eu
package_root=$1
readme=$2
work=$3
rm -rf "$work"
board=$work/srv/bbs
mkdir -p "$board" "$work/bin"
# The block of commands under "## The first configuration", "### Linux".
awk '/^## The first configuration/ { part = 1 } part && /^### Linux/ { linux = 1 }
     linux && /^```/ { if (inside) exit; inside = 1; next } inside' "$readme" >"$work/steps"
grep -q corvath1 "$work/steps" || { echo "no Linux first configuration found in $readme"; exit 1; }
sed -e "s|/srv/bbs|$board|g" -e "s|/usr/share/doc/corvath1|$package_root/usr/share/doc/corvath1|g" \
    "$work/steps" >"$work/steps.sh"
# The sysop's edit: a footer of their own on the third line, the CR LF line ends kept.
cat >"$work/bin/nano" <<'EDITOR'
#!/bin/sh
sed -i '3s/.*/Node 1: open all night\r/' "$1"
EDITOR
chmod +x "$work/bin/nano"
if ! PATH=$package_root/usr/bin:$work/bin:$PATH setsid -w sh -eu "$work/steps.sh" </dev/null \
    >"$work/out" 2>&1; then
    echo "the README's first configuration fails:"
    cat "$work/steps.sh" "$work/out"
    exit 1
fi
[ "$(cat "$work/out")" = "$(printf 'TODAY.ANS\nTODAY.ASC')" ] ||
    { echo "the first run said or listed other things:"; cat "$work/out"; exit 1; }
footer='Node 1: open all night'
[ "$(wc -c <"$board/display/TODAY.ASC")" -eq $((1873 + ${#footer})) ] ||
    { echo "TODAY.ASC is not the bulletin with the sysop's footer"; exit 1; }
grep -q "$footer" "$board/display/TODAY.ANS" || { echo "TODAY.ANS lacks the sysop's footer"; exit 1; }
echo "the README's first configuration writes both bulletins"
