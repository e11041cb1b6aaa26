# The two commands a person needs: `make run` and `make test`.
.PHONY: all deps configure build test bench run test-asan clean format

all: build

deps:
	bash scripts/setup-deps

configure: deps
	cmake --preset default

build: configure
	cmake --build --preset default

test: build
	ctest --preset default

bench: build
	./build/bin/quaro-bench

DEMO_DB ?= build/demo.db
run: build
	./build/bin/quaro-host --db $(DEMO_DB)

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-asan
