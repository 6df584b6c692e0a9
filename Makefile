# Thin wrapper over the CMake presets; `make test` and `make run` work on a
# fresh Debian 12 machine: the packages the build needs are installed first.

PRESET ?= default
BUILD := build/$(PRESET)

DEBIAN_PACKAGES := cmake ninja-build g++ libgtest-dev libbenchmark-dev qt6-base-dev \
	xvfb xauth x11-utils fonts-liberation fonts-dejavu-core locales-all
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build test run bench clean

deps:
	@missing=$$(for p in $(DEBIAN_PACKAGES); do \
		dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
		echo "Installing: $$missing"; \
		$(SUDO) apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET)

test: build
	ctest --preset $(PRESET)

run: build
	$(BUILD)/app/sonar-passivo

bench: deps
	cmake --preset release
	cmake --build --preset release
	@for b in build/release/bench/*_bench; do echo "== $$b"; $$b --benchmark_min_time=0.2 --benchmark_report_aggregates_only=true; done

clean:
	rm -rf build
