# The README's commands. Each one first installs whatever Debian packages are missing.
BUILD := build
JOBS := $(shell nproc)
CONFIGURE = cmake -S . -B $(1) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(2) >/dev/null

.PHONY: deps build run test clean

deps:
	@scripts/install-deps

build: deps
	@$(call CONFIGURE,$(BUILD))
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/app/vedoznay

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

clean:
	rm -rf $(BUILD) $(BUILD)-*
