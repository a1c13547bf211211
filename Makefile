# The README's commands. Each one first installs whatever Debian packages are missing.
BUILD := build
JOBS := $(shell nproc)
CONFIGURE = cmake -S . -B $(1) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(2) >/dev/null

PACKAGE_BUILD := build-package
SANITIZE_BUILD := build-sanitize
SANITIZE_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: deps build run test test-sanitize lint bench package clean

deps:
	@scripts/install-deps

build: deps
	@$(call CONFIGURE,$(BUILD))
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/app/vedoznay

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

test-sanitize: deps
	@$(call CONFIGURE,$(SANITIZE_BUILD),-DVEDOZNAY_SANITIZE=ON)
	@cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	$(SANITIZE_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j$(JOBS)

package: deps
	@cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=Release -DVEDOZNAY_TESTS=OFF >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j$(JOBS)
	cd $(PACKAGE_BUILD) && cpack
	@ls $(PACKAGE_BUILD)/*.deb

bench: build
	bench/run-benchmarks $(BUILD)

lint: build
	scripts/lint $(BUILD)

clean:
	rm -rf $(BUILD) $(BUILD)-*
