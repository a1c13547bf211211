# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's commands. Each one first installs whatever Debian packages are missing.
BUILD := build
JOBS := $(shell nproc)
CONFIGURE = cmake -S . -B $(1) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(2) >/dev/null
# The make commands' own output stays short: no "Entering directory" lines from nested makes.
MAKEFLAGS += --no-print-directory

SANITIZE_BUILD := build-sanitize
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
.PHONY: deps configure build run test soak desktops test-sanitize lint bench package clean

deps:
	@scripts/install-deps

configure: deps
	@$(call CONFIGURE,$(BUILD))

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: configure
	@cmake --build $(BUILD) -j$(JOBS) --target vedoznay
	$(BUILD)/app/vedoznay

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS) --label-exclude 'soak|desktops'

# Ten thousand more randomised sequences through the real window, in shards side by side.
soak: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS) --label-regex soak
	@scripts/soak-summary $(BUILD)

# The tables over real desktops: many window managers and compositors, the screen reader, themes.
# At most 16 rows at once, whatever the machine: each holds an X display of its own, and sway's
# XWayland takes one among the first 33 only (wlroots), so that a row of sway started beside
# thirty others finds none.
DESKTOP_JOBS := $(shell echo $$(( $(JOBS) < 16 ? $(JOBS) : 16 )))
desktops: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(DESKTOP_JOBS) --label-regex desktops

test-sanitize: deps
	@$(call CONFIGURE,$(SANITIZE_BUILD),-DVEDOZNAY_SANITIZE=ON)
	@cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j$(JOBS) \
		--label-exclude 'soak|desktops'

# The source package and the .deb, built by dpkg-buildpackage from debian/ into build-package/.
package: deps
	@scripts/build-package

bench: build
	bench/run-benchmarks $(BUILD)

lint: build
	scripts/lint $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD)-*
