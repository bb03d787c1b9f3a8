# shellcheck shell=bash
# Sourced by the fault loops: what a data folder holds, read the way a user reads it back, by
# `esma --export`, one value a line:
#   slots.slot1.Esma1=12-El-Halik   names.1-Allah.known=2   names.1-Allah.recent=good
#   days.2024-03-01=3
# The export is written two spaces a level and one member a line, so its indentation says
# where each value sits; no JSON reader is needed on a fresh machine.

# backup_values FILE: the values of an exported backup.
backup_values() {
  awk '
    {
      match($0, /^ */); depth = RLENGTH / 2
      line = substr($0, RLENGTH + 1); sub(/,$/, "", line)
      if (line ~ /^[]{}]/ || line == "") next
      if (line ~ /^"[^"]*": /) {
        key = line; sub(/^"/, "", key); sub(/".*/, "", key)
        value = line; sub(/^"[^"]*": /, "", value)
        path[depth] = key
        if (value ~ /^[[{]/) next
      } else {
        value = line  # an element of a list, named by the list
        depth--
      }
      sub(/^"/, "", value); sub(/"$/, "", value)
      name = path[1]
      for (i = 2; i <= depth; i++) name = name "." path[i]
      print name "=" value
    }' "$1"
}

# stored_values ESMA DIR OUT: exports DIR and writes its values to OUT; fails as the export does.
stored_values() {
  "$1" --export "$3.json" --data-dir "$2" >/dev/null 2>"$3.err" || return 1
  backup_values "$3.json" | grep -v '^exported=' >"$3"
}

# value_sum FILE PATTERN: the sum of the values whose names match the awk pattern.
value_sum() {
  awk -v pattern="$2" -F= '$1 ~ pattern { sum += $2 } END { print sum + 0 }' "$1"
}
