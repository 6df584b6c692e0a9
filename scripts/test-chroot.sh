#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole suite, `make test`, in a chroot of a Debian release: the program
# built and every test run, the display tests included (Xvfb, weston and its
# XWayland, the accessibility bus, Orca), against that release's compiler, Qt
# and desktop.
# Usage: scripts/test-chroot.sh [RELEASE]   (trixie by default)
#
# It reuses the chroot pacchetto-chroot.sh builds in (build/chroot-RELEASE,
# made here with debootstrap if missing) and keeps it as clean as a build
# daemon's: what the tests need is installed into an overlay over it,
# build/chroot-RELEASE-prove, kept for the next run while the base's packages
# stay the same. The packages are installed with the network; the suite then
# runs without any, in namespaces of its own: its X servers share no abstract
# socket with the host's, and whatever it leaves running ends with it.
set -euo pipefail
rilascio=${1:-trixie}
cd "$(dirname "$0")/.."
progetto=$(pwd)
base=$progetto/build/chroot-$rilascio
strato=$progetto/build/chroot-$rilascio-prove
radice=$strato/radice
source scripts/chroot.sh

inizio=$SECONDS
crea_chroot "$rilascio" "$base"
echo "chroot $rilascio ready after $((SECONDS - inizio)) s"

# Left mounted by a run that was killed: unmounted before anything is removed.
umount -R "$radice" 2>/dev/null || true
# The overlay's changes hold a copy of dpkg's database: once the base's
# packages change (pacchetto-chroot.sh installs Build-Depends there), that
# copy would hide them, so the overlay starts again.
firma=$( (stat -c %Y "$base/.completa"; cat "$base/var/lib/dpkg/status") | md5sum)
if [ "$(cat "$strato/firma" 2>/dev/null)" != "$firma" ]; then
    rm -rf "$strato"
    mkdir -p "$strato/sopra" "$strato/lavoro" "$radice"
    echo "$firma" >"$strato/firma"
fi
smonta() { umount -R "$radice" 2>/dev/null || umount -R -l "$radice" 2>/dev/null || true; }
trap smonta EXIT
mount -t overlay overlay -o "lowerdir=$base,upperdir=$strato/sopra,workdir=$strato/lavoro" "$radice"
cp /etc/resolv.conf "$radice/etc/resolv.conf"
copia_sorgenti "$radice/prove/src"

# dentro [UNSHARE OPTIONS] -- COMMAND...: COMMAND as root in the chroot, in
# new process and mount namespaces with a /proc, a /dev/shm and terminals of
# their own (debootstrap made the other device nodes); every process left
# running is killed as COMMAND ends.
dentro() {
    local opzioni=()
    while [ "$1" != -- ]; do
        opzioni+=("$1")
        shift
    done
    shift
    unshare --mount --pid --fork --kill-child "${opzioni[@]}" sh -c '
        radice=$1
        shift
        # A network namespace of its own starts with its loopback down.
        if [ "$(readlink /proc/self/ns/net)" != "$(readlink /proc/1/ns/net)" ] && command -v ip >/dev/null; then
            ip link set lo up
        fi
        mount -t proc proc "$radice/proc"
        mount -t tmpfs -o mode=1777 shm "$radice/dev/shm"
        mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$radice/dev/pts"
        mount --bind "$radice/dev/pts/ptmx" "$radice/dev/ptmx"
        exec chroot "$radice" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
            CI="${CI:-}" "$@"' sh "$radice" "$@"
}

# What `make test` would install, as the Makefile lists it, and make itself.
pacchetti=$(make -s --no-print-directory --eval='pacchetti-di-prova: ; @echo $(PACCHETTI_TEST)' pacchetti-di-prova)
dentro -- apt-get update -qq
dentro -- env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends make $pacchetti >/dev/null
echo "test packages installed after $((SECONDS - inizio)) s"

# From here on, no network (only a loopback of its own), no IPC or X socket
# shared with the host.
dentro --net --ipc -- sh -c 'cd /prove/src && make test'
echo "make test in $rilascio passed after $((SECONDS - inizio)) s"
