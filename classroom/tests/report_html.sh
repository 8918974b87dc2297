#!/bin/sh
# The class report of report_fixture's class, checked two ways:
#   report_html.sh parse FIXTURE CHECK.py   read back against the sessions played
#   report_html.sh print FIXTURE            printed to PDF by Chromium: A4, the
#                                           class at a glance then a page a child
set -e
mode=$1
fixture=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$fixture" "$dir"
if [ "$mode" = parse ]; then
  exec python3 "$3" "$dir"
fi
for tool in chromium pdfinfo; do
  command -v $tool >/dev/null || { echo "$tool is missing: scripts/install-deps.sh report installs it"; exit 1; }
done
chromium --headless --no-sandbox --disable-gpu --user-data-dir="$dir/profile" --no-pdf-header-footer \
  --print-to-pdf="$dir/report.pdf" "file://$dir/report.html" 2>"$dir/chromium.log" || { cat "$dir/chromium.log"; exit 1; }
pdfinfo "$dir/report.pdf" >"$dir/info"
children=$(wc -l <"$dir/roster.tsv")
pages=$(sed -n 's/^Pages: *//p' "$dir/info")
size=$(sed -n 's/^Page size: *//p' "$dir/info")
echo "pages: $pages, size: $size"
[ "$pages" -eq $((children + 1)) ] || { echo "expected $((children + 1)) pages: the class, then $children children"; exit 1; }
# pdfinfo names the paper when the page is one of its sizes, upright.
case "$size" in
  "59"*" x 84"*"(A4)") ;;
  *) echo "not A4 portrait"; exit 1 ;;
esac
