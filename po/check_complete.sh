#!/bin/sh
# Every message the sources pass to tr() has a French translation in
# po/fr.po. Argument: the source folder.
set -u
cd "$1" || exit 1
pot=$(mktemp)
trap 'rm -f "$pot"' EXIT
# shellcheck disable=SC2046
xgettext -C --from-code=UTF-8 --keyword=tr --no-location -o "$pot" \
  $(find app classroom console frame games journal lists suite tools -name '*.cpp' -o -name '*.h' | sort) || exit 1
sed -i "s/charset=CHARSET/charset=UTF-8/" "$pot"
msgcmp po/fr.po "$pot" || { echo "FAIL: po/fr.po lacks the messages above"; exit 1; }
untranslated=$(msgattrib --untranslated po/fr.po | grep -c '^msgid' || true)
[ "$untranslated" -le 1 ] || { echo "FAIL: $((untranslated - 1)) message(s) of po/fr.po have no French"; exit 1; }
echo "messages: every one has its French"
