#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a build daemon would: in a clean chroot of a
# Debian release with nothing but its Build-Depends (and build-essential),
# and no network while it builds; its unit tests run inside.
# Usage: scripts/pacchetto-chroot.sh [RELEASE]   (trixie by default)
# The chroot is made once with debootstrap from this machine's Debian mirror
# in build/chroot-RELEASE and reused; the packages land in build/RELEASE/.
set -euo pipefail
rilascio=${1:-trixie}
cd "$(dirname "$0")/.."
progetto=$(pwd)
radice=$progetto/build/chroot-$rilascio
uscita=$progetto/build/$rilascio

source scripts/chroot.sh

inizio=$SECONDS
crea_chroot "$rilascio" "$radice"
echo "chroot $rilascio ready after $((SECONDS - inizio)) s"

# Only /proc and a /dev/shm are mounted (debootstrap made the device nodes):
# nothing of the host's is reachable through the chroot, and the mounts go
# whatever happens.
smonta() {
    umount "$radice/dev/shm" 2>/dev/null || true
    umount "$radice/proc" 2>/dev/null || true
}
trap smonta EXIT
mountpoint -q "$radice/proc" || mount -t proc proc "$radice/proc"
mkdir -p "$radice/dev/shm"
mountpoint -q "$radice/dev/shm" || mount -t tmpfs shm "$radice/dev/shm"
cp /etc/resolv.conf "$radice/etc/resolv.conf"

# The sources as git tracks them, from the working tree.
rm -rf "$radice/build"
copia_sorgenti "$radice/build/src"

dentro() { chroot "$radice" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
dentro apt-get update -qq
dentro env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq --no-install-recommends /build/src
echo "Build-Depends installed after $((SECONDS - inizio)) s"

# From here on, no network: the build must need none.
unshare --net chroot "$radice" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    sh -c 'cd /build/src && dpkg-buildpackage -b -us -uc'
mkdir -p "$uscita"
cp "$radice"/build/sonar-passivo_*.deb "$radice"/build/sonar-passivo_*.buildinfo "$uscita"/
echo "built in $((SECONDS - inizio)) s:"
ls "$uscita"/*.deb
