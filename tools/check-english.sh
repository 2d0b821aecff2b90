#!/usr/bin/env bash
# Lists every text of the English catalogue that has a word the English
# dictionary does not know and no English translation (empty msgstr): such a
# text is shown to the user as it is written in the program, misspellings
# included. Give it a corrected msgstr in resources/locale/en_EN/english.po,
# or, for a word of the trade (an astronomy term, an abbreviation), add the
# word to tools/english-words.txt. Exits 1 when it lists anything.
set -euo pipefail
cd "$(dirname "$0")/.."
po=resources/locale/en_EN/english.po
words=tools/english-words.txt

for tool in hunspell msgattrib msgen msgexec; do
    command -v "$tool" >/dev/null || { echo "check-english: $tool is missing (see setup.sh)" >&2; exit 2; }
done

# The untranslated texts, one a line: mnemonics, printf conversions, escapes,
# the "|" of choice lists and words with digits (F1, 1234+56A) taken out. msgen copies each msgid into its
# msgstr, which msgexec prints, separated by NUL characters; the first is the
# catalogue's header.
texts=$(mktemp)
trap 'rm -f "$texts"' EXIT
msgattrib --untranslated --no-obsolete "$po" | msgen - | msgexec -i - 0 |
    tr '\n\t|' '   ' | tr '\0' '\n' | tail -n +2 |
    sed -e 's/%%/ /g' -e "s/%[-+ #0-9.*]*[hlLqjzt]*[diouxXeEfgGcsp]/ /g" -e 's/&//g' \
        -e 's/[^ ]*[0-9][^ ]*/ /g' >"$texts"

# British or American spelling. hunspell's pipe mode answers each line with one line per word and an empty
# line; "&" and "#" lines are the unknown words. "^" makes a line plain text.
sed 's/^/^/' "$texts" |
    hunspell -a -d en_GB,en_US -p "$words" |
    awk -v texts="$texts" '
        NR == 1 { next }  # the banner
        /^$/ { getline text < texts; if (bad != "") { print "  " text "\n    unknown:" bad; found = 1 } bad = ""; next }
        /^[&#]/ { bad = bad " " $2 }
        END { exit found }
    ' && status=0 || status=$?
if [ "$status" -ne 0 ]; then
    echo "check-english: the English texts above need a corrected msgstr in $po (or the word in $words)" >&2
fi
exit "$status"
