#!/usr/bin/env bash
# Makes po/kestro-config.pot from the texts the program marks for translation (the sources'
# _() and wxTRANSLATE(), every label and title of the layouts, the desktop entry and the AppStream
# metadata) and merges it into every language's catalogue. Run it after adding or changing a
# window text, then translate what msgmerge left empty or fuzzy. With --pot-only FILE it writes
# the template to FILE and touches nothing else (the catalogue test uses it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

pot=po/kestro-config.pot
merge=1
if [[ ${1:-} == --pot-only ]]; then
  pot=$2
  merge=0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# wxrc writes each layout text as a _("...") line, which xgettext then reads as C++.
(cd res && wxrc --gettext ./*.xrc) > "$work/layouts.cpp"
mapfile -t sources < <(find src/gui -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
xgettext --from-code=UTF-8 --language=C++ --sort-by-file --add-comments=Translators: \
  --keyword=_ --keyword=wxTRANSLATE --keyword=wxGETTEXT_IN_CONTEXT:1c,2 \
  --keyword=wxTRANSLATE_IN_CONTEXT:1c,2 --keyword=wxPLURAL:1,2 --package-name=kestro-config \
  --msgid-bugs-address=https://kestro-config.org \
  -o "$work/program.pot" "${sources[@]}" "$work/layouts.cpp"
# The layouts' references name the generated file; name the layouts themselves.
sed -i 's|#: [^ ]*/layouts.cpp:\([0-9]*\)|#: res/layouts|' "$work/program.pot"
xgettext --from-code=UTF-8 --language=Desktop -o "$work/desktop.pot" \
  res/linux/kestro-config.desktop
xgettext --from-code=UTF-8 --its=/usr/share/gettext/its/metainfo.its -o "$work/metainfo.pot" \
  res/linux/org.kestro_config.kestro_config.metainfo.xml.in
msgcat --use-first --sort-by-file "$work/program.pot" "$work/desktop.pot" "$work/metainfo.pot" \
  | sed '/^"POT-Creation-Date:/d' > "$work/texts.pot"
# po/translator-notes.pot holds notes for translators on texts whose source cannot carry a comment
# (the layouts' labels); each joins its entry (msgcat marks where each came from).
msgcat --more-than=1 "$work/texts.pot" po/translator-notes.pot | sed '/^#\. #-#-#-#-#/d' \
  > "$work/noted.pot"
msgcat --use-first --sort-by-file "$work/noted.pot" "$work/texts.pot" > "$work/all.pot"
# The template carries no creation date, so that it only changes when a text does.
msgcat --force-po -o "$pot" "$work/all.pot"

if ((merge)); then
  while read -r language; do
    msgmerge --quiet --update --backup=none --no-fuzzy-matching "po/$language.po" "$pot"
  done < po/LINGUAS
fi
