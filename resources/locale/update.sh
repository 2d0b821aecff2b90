#!/usr/bin/env bash
# Gathers the program's texts and merges them into every catalogue.
# New texts arrive untranslated (msgstr ""); translate them in each .po file.
set -euo pipefail
cd "$(dirname "$0")/../.."
pot=$(mktemp --suffix=.pot)
trap 'rm -f "$pot"' EXIT
git ls-files '*.cpp' '*.h' | grep -v '^tests/' |
    xgettext --keyword=_ --keyword=wxTRANSLATE --keyword=wxPLURAL:1,2 --keyword=wxGetTranslation:1 \
             --from-code=UTF-8 -C --no-wrap --sort-by-file --package-name=Tessel -f - -o "$pot"
for po in resources/locale/*/*.po; do
    msgmerge --quiet --update --backup=none --no-wrap --sort-by-file "$po" "$pot"
done
