#!/usr/bin/env bash
# Installs those Debian packages of the given lists that are missing, saying which first.
set -euo pipefail

mapfile -t wanted < <(sed -e 's/#.*//' -e '/^\s*$/d' "$@" | sort -u)
if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Make sure that the equivalents of these are installed: ${wanted[*]}" >&2
    exit 0
fi

# A package that provides another counts as both.
present() {
    dpkg-query -W -f '${db:Status-Status} ${Package} ${Provides}\n' |
        sed -n 's/^installed //p' | tr -s ', ' '\n' | sort -u
}
mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}") <(present))
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}" >&2
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get -qq -o DPkg::Lock::Timeout=300 update >&2
"${as_root[@]}" apt-get -qq -o DPkg::Lock::Timeout=300 install -y --no-install-recommends "${missing[@]}" >&2
