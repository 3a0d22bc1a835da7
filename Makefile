# The everyday commands. The build itself is CMake's: see CMakePresets.json.
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests tools -name '*.h' -o -name '*.cpp')

.PHONY: build run test sanitize soak bench packages format check-format clean

build:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: packages
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target tessavel
	build/tessavel

test: packages
	$(MAKE) build
	ctest --preset release -j $(JOBS)

sanitize: packages
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# The tests in tests/soak at their full length, under the sanitizers.
soak: packages
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS) --target soak_tests
	TESSAVEL_SOAK=full build-sanitize/tests/soak_tests

bench: packages
	$(MAKE) build
	build/bench

packages:
	@tools/install-packages

format:
	@clang-format -i $(SOURCES)

check-format:
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build build-debug build-sanitize
