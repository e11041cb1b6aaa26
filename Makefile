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

DEMO_DB ?= build/demo.db
POSTALCODE_PORT ?= 8089
# quaro-host creates the demo database when it is missing. When the database takes postal codes
# from the web service (QUARO.CONFIG_QUARO.UTILIZA_WEBSERVICE_CEP = 1), the postal code stand-in
# runs on loopback for as long as the window is open.
run: build
	@test -f $(DEMO_DB) || ./build/bin/quaro-productdb create $(DEMO_DB)
	@if ./build/bin/quaro-sql --db $(DEMO_DB) "select 'MODO_WS' from quaro.config_quaro where utiliza_webservice_cep = 1" \
	      | grep -q MODO_WS; then \
	    ./build/bin/quaro-postalcode-service --port $(POSTALCODE_PORT) & pid=$$!; \
	    ./build/bin/quaro-host --db $(DEMO_DB); status=$$?; kill $$pid; exit $$status; \
	else \
	    ./build/bin/quaro-host --db $(DEMO_DB); \
	fi

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-asan
