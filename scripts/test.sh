#!/usr/bin/env bash
# Set up what the tests need as well, build and run the whole test suite (as the tree's owner).
set -euo pipefail
. "$(dirname "$0")/tree.sh"
"$top/scripts/setup.sh" --tests
as_owner ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
