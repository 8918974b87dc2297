#!/bin/sh
# Installs what is missing, builds the web page and serves it on
# http://127.0.0.1:8000/ (another port: scripts/serve-web.sh PORT).
set -e
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
scripts/build-web.sh
exec node web/serve.mjs build-web/page "${1:-8000}"
