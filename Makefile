# Thin wrapper over the CMake presets; `make run` and `make test` work on a
# fresh Debian 12 machine: the packages the build needs are installed first.

PRESET ?= default
BUILD := build/$(PRESET)

DEBIAN_PACKAGES := cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev qt6-translations-l10n \
	qt6-base-dev qt6-base-private-dev libgsl-dev libx11-dev fonts-liberation clang libclang-rt-14-dev clang-format clang-tidy \
	dpkg-dev desktop-file-utils xvfb xauth x11-utils locales-all \
	dbus at-spi2-core python3-pyatspi xdotool
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build test run bench fuzz package lint screenshot clean

deps:
	@missing=$$(for p in $(DEBIAN_PACKAGES); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		echo "Installing: $$missing"; \
		$(SUDO) apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

test: build
	ctest --preset $(PRESET)

run: build
	$(BUILD)/app/sonar-passivo

# A .deb of the optimised build, in build/release.
package: deps
	cmake --preset release
	cmake --build --preset release
	cpack --preset release -B $(CURDIR)/build/release
	@ls build/release/*.deb

# Benchmarks in the optimised build; the window's run on an X server of their own.
bench: deps
	cmake --preset release
	cmake --build --preset release
	build/release/bench/risolutore_bench --benchmark_report_aggregates_only=true
	xvfb-run -a -s "-screen 0 1600x900x24 -nolisten tcp" \
		build/release/bench/finestra_bench --benchmark_report_aggregates_only=true

# libFuzzer targets (clang, ASan and UBSan), each run for FUZZ_SECONDS on its
# stored corpus plus what it finds in build/fuzz/corpus; findings land in
# build/fuzz/findings.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := conversioni risolutore stime
fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	@mkdir -p build/fuzz/findings
	@for b in $(FUZZ_TARGETS); do \
		mkdir -p build/fuzz/corpus/$$b; \
		echo "== fuzz_$$b for $(FUZZ_SECONDS) s"; \
		build/fuzz/fuzz/fuzz_$$b -max_total_time=$(FUZZ_SECONDS) -timeout=5 -rss_limit_mb=2048 \
			-dict=fuzz/dizionario.txt -artifact_prefix=build/fuzz/findings/$$b- -print_final_stats=1 \
			build/fuzz/corpus/$$b fuzz/corpus/$$b || exit 1; \
	done

# clang-format and clang-tidy over every source; clean means silent.
SOURCES = $(shell git ls-files '*.cpp' '*.h')
lint: configure
	clang-format --dry-run -Werror $(SOURCES)
	run-clang-tidy -p $(BUILD) -quiet -j 2 '$(CURDIR)/(runtime|sonar|chart|window|app|fuzz|bench|tests)/' \
		> $(BUILD)/clang-tidy.log 2>&1 || { grep -E 'error:' $(BUILD)/clang-tidy.log; exit 1; }
	@echo "lint: clean"

# docs/: the maximized window with the worked example computed, on a common
# screen, at 200 % on a large one, and on an 800 x 600 one.
screenshot: build
	scripts/schermata.sh $(BUILD)/app/sonar-passivo docs/schermata.png
	SCHERMO=2600x1600 QT_SCALE_FACTOR=2 scripts/schermata.sh $(BUILD)/app/sonar-passivo docs/schermata-200.png
	SCHERMO=800x600 scripts/schermata.sh $(BUILD)/app/sonar-passivo docs/schermata-800x600.png

clean:
	rm -rf build
