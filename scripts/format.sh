#!/usr/bin/env bash
# Formats every tracked and new C++ source in place.
cd "$(dirname "$0")/.." && git ls-files -co --exclude-standard '*.cpp' '*.h' | grep -v '^tests/fixtures/' | xargs clang-format -i
