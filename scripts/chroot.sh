# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that work in a chroot of a Debian release
# (pacchetto-chroot.sh, test-chroot.sh); run from the project's top folder.

# The mirror this machine's apt uses, else Debian's own.
specchio_debian() {
    local specchio
    specchio=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1 || true)
    [ -n "$specchio" ] || specchio=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
    [ -n "$specchio" ] || specchio=http://deb.debian.org/debian
    echo "$specchio"
}

# crea_chroot RELEASE DIR: a minimal root of RELEASE in DIR, made once with
# debootstrap and reused while it is whole (DIR/.completa).
crea_chroot() {
    local rilascio=$1 radice=$2
    if [ ! -f "$radice/.completa" ]; then
        command -v debootstrap >/dev/null || {
            apt-get update -qq
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap
        }
        rm -rf "$radice"
        debootstrap --variant=minbase "$rilascio" "$radice" "$(specchio_debian)"
        touch "$radice/.completa"
    fi
}

# copia_sorgenti DIR: the sources as git tracks them, from the working tree,
# into DIR (emptied first).
copia_sorgenti() {
    rm -rf "$1"
    mkdir -p "$1"
    git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$1"
}
