# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper over the CMake presets; `make run` and `make test` work on a
# fresh Debian 12 or 13 machine: each target first installs the Debian
# packages it needs, and only those, by names both releases know.

PRESET ?= default
BUILD := build/$(PRESET)

# Building and running the program.
PACCHETTI_PROGRAMMA := cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools \
	libboost-dev fonts-liberation qt6-translations-l10n
# The whole suite: GoogleTest, Qt's private headers (accessibility on in the
# offscreen tests), X servers, the accessibility bus, Orca, weston, the install checks, an
# Italian locale, and clang for the sanitizer build.
PACCHETTI_TEST := $(PACCHETTI_PROGRAMMA) libgtest-dev qt6-base-private-dev libx11-dev \
	xvfb xauth x11-utils xdotool openbox dbus dbus-x11 at-spi2-core python3-pyatspi libglib2.0-bin orca speech-dispatcher \
	weston qt6-wayland xwayland imagemagick \
	desktop-file-utils appstream shared-mime-info libxml2-utils locales-all clang libclang-rt-dev poppler-utils mandoc
PACCHETTI_LINT := $(PACCHETTI_TEST) clang-format clang-tidy
PACCHETTI_FUZZ := cmake ninja-build clang libclang-rt-dev libboost-dev qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
PACCHETTI_BENCH := $(PACCHETTI_TEST) libbenchmark-dev
PACCHETTI_DEB := $(PACCHETTI_TEST) debhelper dpkg-dev fakeroot lintian
PACCHETTI_SCHERMATA := $(PACCHETTI_PROGRAMMA) xvfb openbox xdotool imagemagick x11-xserver-utils \
	qt6-gtk-platformtheme

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# $(call installa,PACKAGES): installs those not installed yet.
define installa
	@missing=$$(for p in $(1); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		echo "Installing: $$missing"; \
		$(SUDO) apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

# The Qt-free libraries and their unit tests, cross-built for the other
# architectures the package claims and run under qemu-user.
ARCHITETTURE_INCROCIATE := arm64 i386
PACCHETTI_INCROCIATI := cmake ninja-build g++-aarch64-linux-gnu g++-i686-linux-gnu qemu-user libgtest-dev libboost-dev

# Debian releases: the package built in a clean chroot of each, with only its
# Build-Depends and no network while it builds.
RILASCI_CHROOT ?= trixie
PACCHETTI_CHROOT := debootstrap

.PHONY: run test test-unit bench fuzz package package-chroot cross lint screenshot clean

# The program alone, without the tests: build/programma.
run:
	$(call installa,$(PACCHETTI_PROGRAMMA))
	cmake --preset programma
	cmake --build --preset programma --target sonar-passivo
	build/programma/app/sonar-passivo

test:
	$(call installa,$(PACCHETTI_TEST))
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)
	ctest --preset $(PRESET)

# The fast subset: no display, no install tree.
test-unit:
	$(call installa,$(PACCHETTI_TEST))
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)
	ctest --preset $(PRESET) -L unit

# build/sonar-passivo_*.deb (and its -dbgsym) with debhelper; the unit
# tests run in the package build.
package:
	$(call installa,$(PACCHETTI_DEB))
	dpkg-buildpackage -b -us -uc
	@mkdir -p build
	mv ../sonar-passivo_*.deb ../sonar-passivo-dbgsym_*.deb ../sonar-passivo_*.buildinfo \
		../sonar-passivo_*.changes build/
	@ls build/*.deb

# build/<release>/sonar-passivo_*.deb, built in build/chroot-<release> (made
# once with debootstrap from the machine's Debian mirror, then reused).
package-chroot:
	$(call installa,$(PACCHETTI_CHROOT))
	@for r in $(RILASCI_CHROOT); do scripts/pacchetto-chroot.sh $$r || exit 1; done

cross:
	$(call installa,$(PACCHETTI_INCROCIATI))
	@for a in $(ARCHITETTURE_INCROCIATE); do \
		echo "== $$a"; \
		cmake --preset cross-$$a && cmake --build --preset cross-$$a && ctest --preset cross-$$a || exit 1; \
	done

# Benchmarks in the optimised build; the window's run on an X server of their own.
bench:
	$(call installa,$(PACCHETTI_BENCH))
	cmake --preset release
	cmake --build --preset release
	build/release/bench/risolutore_bench --benchmark_report_aggregates_only=true
	build/release/bench/serie_bench --benchmark_report_aggregates_only=true
	xvfb-run -a -s "-screen 0 1600x900x24 -nolisten tcp" \
		build/release/bench/finestra_bench --benchmark_report_aggregates_only=true

# libFuzzer targets (clang, ASan and UBSan), each run for FUZZ_SECONDS on its
# stored corpus plus what it finds in build/fuzz/corpus, with its own
# dictionary fuzz/dizionario_<target>.txt if it has one; findings land in
# build/fuzz/findings. `make fuzz FUZZ_TARGETS="tabella scenario"` runs some.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= conversioni risolutore stime tabella scenario sessione
fuzz:
	$(call installa,$(PACCHETTI_FUZZ))
	cmake --preset fuzz
	cmake --build --preset fuzz
	@mkdir -p build/fuzz/findings
	@for b in $(FUZZ_TARGETS); do \
		mkdir -p build/fuzz/corpus/$$b; \
		echo "== fuzz_$$b for $(FUZZ_SECONDS) s"; \
		dizionario=fuzz/dizionario_$$b.txt; [ -f $$dizionario ] || dizionario=fuzz/dizionario.txt; \
		build/fuzz/fuzz/fuzz_$$b -max_total_time=$(FUZZ_SECONDS) -timeout=5 -rss_limit_mb=2048 \
			-dict=$$dizionario -artifact_prefix=build/fuzz/findings/$$b- -print_final_stats=1 \
			build/fuzz/corpus/$$b fuzz/corpus/$$b || exit 1; \
	done

# clang-format and clang-tidy over every source; clean means silent.
SOURCES = $(shell git ls-files '*.cpp' '*.h')
lint:
	$(call installa,$(PACCHETTI_LINT))
	cmake --preset $(PRESET)
	clang-format --dry-run -Werror $(SOURCES)
	run-clang-tidy -p $(BUILD) -quiet -j 2 '$(CURDIR)/(runtime|sonar|chart|window|app|fuzz|bench|tests)/' \
		> $(BUILD)/clang-tidy.log 2>&1 || { grep -E 'error:' $(BUILD)/clang-tidy.log; exit 1; }
	@echo "lint: clean"

# docs/: the maximized window with the worked example computed, on a common
# screen, at 200 % on a large one, and on an 800 x 600 one.
screenshot:
	$(call installa,$(PACCHETTI_SCHERMATA))
	cmake --preset programma
	cmake --build --preset programma --target sonar-passivo
	LANGUAGE=it scripts/schermata.sh build/programma/app/sonar-passivo docs/schermata.png
	LANGUAGE=en scripts/schermata.sh build/programma/app/sonar-passivo docs/schermata-en.png
	LANGUAGE=it QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark \
		scripts/schermata.sh build/programma/app/sonar-passivo docs/schermata-scura.png
	LANGUAGE=it SCHERMO=2000x1125 QT_SCALE_FACTOR=1.25 scripts/schermata.sh build/programma/app/sonar-passivo docs/schermata-125.png
	LANGUAGE=it SCHERMO=2600x1600 QT_SCALE_FACTOR=2 scripts/schermata.sh build/programma/app/sonar-passivo docs/schermata-200.png
	LANGUAGE=it SCHERMO=800x600 scripts/schermata.sh build/programma/app/sonar-passivo docs/schermata-800x600.png
	LANGUAGE=it LETTURA="40 120" scripts/schermata.sh build/programma/app/sonar-passivo docs/schermata-lettura.png

clean:
	rm -rf build
