#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what lands there:
# the program, its desktop entry (which desktop-file-validate must accept)
# and its icon in every size.
set -euo pipefail
build=$1
radice=$(mktemp -d)
trap 'rm -rf "$radice"' EXIT
DESTDIR=$radice cmake --install "$build" --prefix /usr >/dev/null

errori=0
manca() { echo "manca: $1"; errori=1; }

[ -x "$radice/usr/bin/sonar-passivo" ] || manca /usr/bin/sonar-passivo
voce=$radice/usr/share/applications/sonar-passivo.desktop
if [ -f "$voce" ]; then
    desktop-file-validate "$voce" || errori=1
    grep -qx 'Name=Sonar passivo' "$voce" || { echo "nome italiano assente"; errori=1; }
    grep -qx 'Categories=Education;Science;Physics;' "$voce" || { echo "categorie inattese"; errori=1; }
else
    manca /usr/share/applications/sonar-passivo.desktop
fi

for lato in 16 32 48 64 128 256; do
    icona=$radice/usr/share/icons/hicolor/${lato}x${lato}/apps/sonar-passivo.png
    if [ ! -f "$icona" ]; then
        manca "$icona"
        continue
    fi
    # PNG signature, then the IHDR width and height as 32-bit big-endian numbers.
    firma=$(od -An -tx1 -N8 "$icona" | tr -d ' \n')
    larghezza=$(od -An -tu1 -j16 -N4 "$icona" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
    altezza=$(od -An -tu1 -j20 -N4 "$icona" | awk '{print $1*16777216+$2*65536+$3*256+$4}')
    if [ "$firma" != 89504e470d0a1a0a ] || [ "$larghezza" != "$lato" ] || [ "$altezza" != "$lato" ]; then
        echo "icona $lato: firma $firma, ${larghezza}x${altezza}"
        errori=1
    fi
done

# Nothing else is installed: no libraries, headers or test programs.
estranei=$(cd "$radice" && find . -type f | grep -vE '^\./usr/(bin/sonar-passivo|share/applications/sonar-passivo\.desktop|share/icons/hicolor/[0-9]+x[0-9]+/apps/sonar-passivo\.png)$' || true)
[ -z "$estranei" ] || { echo "installati in piu': $estranei"; errori=1; }
exit $errori
