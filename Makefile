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
	./build/bin/quaro-bench-report
	./build/bin/quaro-bench-search
	./build/bin/quaro-bench-registry
	./build/bin/quaro-bench-documents

DEMO_DB ?= build/demo.db
POSTALCODE_PORT ?= 8089
# Creates the demo database when it is missing and opens the module through quaro-host; starts the
# postal code stand-in when the database takes postal codes from the web service (scripts/run-demo).
run: build
	scripts/run-demo $(DEMO_DB) $(POSTALCODE_PORT)

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-asan
