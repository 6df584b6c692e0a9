#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR and checks what lands there:
# the program, its desktop entry (desktop-file-validate must accept it), its
# AppStream metainfo (appstreamcli validate must accept it), its icon in
# every size and as SVG, the type of its scenario files (a file manager
# opens them with it), and its manual pages in English and Italian.
# Usage: installazione.sh BUILD-DIR APPLICATION-ID
set -euo pipefail
build=$1
id=$2
radice=$(mktemp -d)
trap 'rm -rf "$radice"' EXIT
DESTDIR=$radice cmake --install "$build" --prefix /usr >/dev/null

errori=0
manca() { echo "manca: $1"; errori=1; }

[ -x "$radice/usr/bin/sonar-passivo" ] || manca /usr/bin/sonar-passivo
voce=$radice/usr/share/applications/$id.desktop
if [ -f "$voce" ]; then
    desktop-file-validate "$voce" || errori=1
    grep -qx 'Name=Sonar passivo' "$voce" || { echo "nome assente"; errori=1; }
    grep -qx "Icon=$id" "$voce" || { echo "icona non chiamata $id"; errori=1; }
    grep -qx 'Categories=Science;Physics;' "$voce" || { echo "categorie inattese"; errori=1; }
    grep -q '^Keywords\[it\]=' "$voce" || { echo "parole chiave italiane assenti"; errori=1; }
    grep -qx 'StartupNotify=true' "$voce" || { echo "StartupNotify assente"; errori=1; }
    grep -qx 'Exec=sonar-passivo %f' "$voce" || { echo "Exec non apre un file"; errori=1; }
    grep -qx 'MimeType=application/x-sonar-passivo-scenario;' "$voce" || { echo "MimeType assente"; errori=1; }
else
    manca "/usr/share/applications/$id.desktop"
fi

meta=$radice/usr/share/metainfo/$id.metainfo.xml
if [ -f "$meta" ]; then
    appstreamcli validate --no-net --pedantic "$meta" || errori=1
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" || { echo "launchable errato"; errori=1; }
    grep -q '<release version="[0-9][^"]*"' "$meta" || { echo "versione assente"; errori=1; }
else
    manca "/usr/share/metainfo/$id.metainfo.xml"
fi

for lato in 16 24 32 48 64 128 256; do
    icona=$radice/usr/share/icons/hicolor/${lato}x${lato}/apps/$id.png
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
svg=$radice/usr/share/icons/hicolor/scalable/apps/$id.svg
if [ -f "$svg" ]; then
    grep -q '<svg' "$svg" && grep -q 'viewBox="0 0 256 256"' "$svg" || { echo "SVG non valido"; errori=1; }
else
    manca "$svg"
fi

for pagina in man/man1/sonar-passivo.1 man/it/man1/sonar-passivo.1; do
    if [ -f "$radice/usr/share/$pagina" ]; then
        grep -q '^\.TH SONAR-PASSIVO 1' "$radice/usr/share/$pagina" || { echo "$pagina: intestazione"; errori=1; }
    else
        manca "/usr/share/$pagina"
    fi
done
grep -q '^\.SH NOME' "$radice/usr/share/man/it/man1/sonar-passivo.1" 2>/dev/null || { echo "pagina italiana non italiana"; errori=1; }
# The manual pages point to the user guide: it is there, whole, without pictures.
for pagina in man/man1/sonar-passivo.1 man/it/man1/sonar-passivo.1; do
    if command -v mandoc >/dev/null; then
        mandoc -T lint -W warning "$radice/usr/share/$pagina" || { echo "$pagina: mandoc"; errori=1; }
    fi
    grep -q '/usr/share/doc/sonar\\-passivo/guida\.md' "$radice/usr/share/$pagina" || { echo "$pagina: guida"; errori=1; }
done
guida=$radice/usr/share/doc/sonar-passivo/guida.md
if [ -f "$guida" ]; then
    for sezione in '## Using it' '## Reading and sharing a result'; do
        grep -qx "$sezione" "$guida" || { echo "guida: manca $sezione"; errori=1; }
    done
    ! grep -q '!\[' "$guida" || { echo "guida: immagini"; errori=1; }
else
    manca /usr/share/doc/sonar-passivo/guida.md
fi

# A scenario file is of the program's type, and the desktop opens that type
# with the program: the type database and the applications' cache built from
# the installed tree, then asked as a file manager asks them.
tipo=$radice/usr/share/mime/packages/$id.xml
if [ -f "$tipo" ]; then
    xmllint --noout "$tipo" || errori=1
    if command -v update-mime-database >/dev/null && command -v gio >/dev/null; then
        update-mime-database "$radice/usr/share/mime" >/dev/null 2>&1
        update-desktop-database "$radice/usr/share/applications" 2>/dev/null
        printf '{"programma": "sonar-passivo", "versione": 1}\n' >"$radice/prova.sonar"
        dati=$radice/usr/share
        trovato=$(env XDG_DATA_DIRS="$dati" XDG_DATA_HOME="$radice/casa" gio info -a standard::content-type \
            "$radice/prova.sonar" | sed -n 's/.*standard::content-type: //p')
        [ "$trovato" = application/x-sonar-passivo-scenario ] || { echo "tipo di prova.sonar: $trovato"; errori=1; }
        # The desktop lists an application only if its program is on the PATH.
        apre=$(env LC_ALL=C PATH="$radice/usr/bin:$PATH" XDG_DATA_DIRS="$dati" XDG_DATA_HOME="$radice/casa" \
            XDG_CONFIG_HOME="$radice/casa" gio mime application/x-sonar-passivo-scenario 2>&1 |
            sed -n 's/^Default application for .*: //p')
        [ "$apre" = "$id.desktop" ] || { echo "gli scenari si aprono con «$apre»"; errori=1; }
        rm -rf "$radice/prova.sonar" "$radice/usr/share/mime/"[!p]* "$radice/usr/share/mime/"*.cache \
            "$radice/usr/share/applications/mimeinfo.cache"
        find "$radice/usr/share/mime" -mindepth 1 -maxdepth 1 ! -name packages -exec rm -rf {} +
    fi
else
    manca "/usr/share/mime/packages/$id.xml"
fi

# Nothing else is installed: no libraries, headers or test programs.
idre=${id//./\\.}
estranei=$(cd "$radice" && find . -type f | grep -vE "^\./usr/(bin/sonar-passivo|share/applications/$idre\.desktop|share/mime/packages/$idre\.xml|share/metainfo/$idre\.metainfo\.xml|share/icons/hicolor/([0-9]+x[0-9]+/apps/$idre\.png|scalable/apps/$idre\.svg)|share/man/(it/)?man1/sonar-passivo\.1|share/doc/sonar-passivo/guida\.md)$" || true)
[ -z "$estranei" ] || { echo "installati in piu': $estranei"; errori=1; }
exit $errori
