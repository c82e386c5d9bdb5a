#!/usr/bin/env bash
# Set up, build and start Korvanda.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
exec "$top/build/korvanda"
