#!/bin/sh
# The .exe stands alone: it imports only the system's own DLLs, links no part of the C++
# runtime's unwinder or demangler, and stays small. Its header carries no link time, so that
# two builds of one source give the same bytes.
# Usage: check_exe.sh EXE MAP OBJDUMP
set -eu
exe=$1
map=$2
objdump=$3
status=0
dlls=$("$objdump" -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$dlls" ] || { echo "no DLL names in the import table" >&2; exit 1; }
for dll in $dlls; do
    case $(echo "$dll" | tr '[:upper:]' '[:lower:]') in
    kernel32.dll | msvcrt.dll | api-ms-win-*.dll) ;;
    *) echo "imports $dll, which Windows does not ship" >&2; status=1 ;;
    esac
done
# Archive members as the linker's map lists them: the unwinder and the demangler come from
# libgcc_eh and libstdc++; nothing else of libstdc++ is needed either.
if grep -E '(libgcc_eh|libgcc_s|libstdc\+\+|libsupc\+\+|libwinpthread)[^ ]*\.a\(' "$map" >/dev/null; then
    echo "links C++ runtime members:" >&2
    grep -oE '(libgcc_eh|libgcc_s|libstdc\+\+|libsupc\+\+|libwinpthread)[^ ]*\.a\([^)]*\)' "$map" |
        sort -u >&2
    status=1
fi
size=$(wc -c <"$exe")
if [ "$size" -gt 131072 ]; then
    echo "corvath1.exe is $size bytes, more than 128 KB" >&2
    status=1
fi
if "$objdump" -h "$exe" | grep -q '\.debug'; then
    echo "corvath1.exe is not stripped" >&2
    status=1
fi
if ! "$objdump" -p "$exe" | grep -q '^Time/Date[[:space:]].* 1970$'; then
    echo "corvath1.exe carries its link time: $("$objdump" -p "$exe" | grep '^Time/Date')" >&2
    status=1
fi
exit $status
