# The key paths of the walk in check.sh (sourced). The program's focus chain
# is the same on every desktop, so the counts below were read once from the
# Linux program's accessibility tree (tests/a11y) and hold under Wine too;
# `check.sh --native build/kavrelin-trainer` checks them again after a
# change of the pages.

TABS_WELCOME_TO_LEVELS=2      # card strip, "Weiter zu den Training-Level"
TABS_OVERVIEW_TO_LEVEL1=3     # two document links, "Level 1"
TABS_OVERVIEW_TO_LERNSTAND=8  # ... "Level 4", "Training/Prüfung", "Lernstand"
TABS_MENU_TO_SUBLEVEL=1       # the first sublevel of the level menu
TABS_RESULT_TO_BACK=1         # "Zurück zur Übersicht"
TABS_LEVEL1_TO_LEVEL4=3       # the overview keeps the focus on "Level 1"
TABS_GRID_TO_ALEPH=1          # the first cell of the letter grid
TABS_PUZZLE_TO_STRIP=1        # the chip strip (also after "Nächster Aspekt")
# From the strip: left arrow, right arrow, then a wrong chip's red slot or
# else "Zurück"; after a right chip "Nächster Aspekt" follows "Zurück".
TABS_STRIP_TO_SLOT=3
TABS_STRIP_TO_NEXT=4
PUZZLE_ASPECTS=7
PUZZLE_CHIPS=28               # a strip holds at most 27 chips (one per letter)

# Welcome page -> the levels overview.
to_overview() {
  tabs "$TABS_WELCOME_TO_LEVELS" Return
  sleep 1
}

# Overview -> level 1 -> its first sublevel: a quiz.
to_level1_quiz() {
  to_overview
  tabs "$TABS_OVERVIEW_TO_LEVEL1" Return
  sleep 1
  tabs "$TABS_MENU_TO_SUBLEVEL" Return
  sleep 3
}

# The quiz's result -> its level menu -> the overview.
back_to_overview_from_quiz() {
  tabs "$TABS_RESULT_TO_BACK" Return
  sleep 1
  keys Escape
  sleep 1
}

# Overview -> level 4 -> the Aleph cell: its puzzle.
to_aleph_puzzle() {
  tabs "$TABS_LEVEL1_TO_LEVEL4" Return
  sleep 2
  tabs "$TABS_GRID_TO_ALEPH" Return
  sleep 2
}

# Without reading the chips, as someone trying each in turn: each chip of
# the strip goes into the field. After it, three Tabs reach the red slot of a
# wrong chip, where Delete empties it, or "Zurück" after a right one, where
# Delete does nothing; two more Tabs lead back to the strip either way. A
# filled right slot takes no other chip, so the rest of the round changes
# nothing; then "Nächster Aspekt". The puzzle is solved when the progress
# file holds it (the Bravo dialog then has the keys).
solve_puzzle() {
  local aspect chip
  tabs "$TABS_PUZZLE_TO_STRIP"
  for aspect in $(seq "$PUZZLE_ASPECTS"); do
    for chip in $(seq 0 $((PUZZLE_CHIPS - 1))); do
      # shellcheck disable=SC2046
      xdotool key --delay 15 Home $(for _ in $(seq "$chip"); do printf 'Right '; done) Return
      sleep 0.3
      tabs "$TABS_STRIP_TO_SLOT"
      xdotool key Delete
      sleep 0.2
      tabs 2
      if [ "$aspect" -eq "$PUZZLE_ASPECTS" ] && [ -n "$(query "SELECT id FROM puzzles LIMIT 1")" ]; then
        return 0
      fi
    done
    [ "$aspect" -lt "$PUZZLE_ASPECTS" ] || break
    tabs "$TABS_STRIP_TO_NEXT" Return
    sleep 1
    tabs "$TABS_PUZZLE_TO_STRIP"
  done
}

# Welcome page -> overview -> "Lernstand".
to_lernstand() {
  to_overview
  tabs "$TABS_OVERVIEW_TO_LERNSTAND" Return
  sleep 2
}
