# shellcheck shell=bash
# What Pindrel should show, worked out independently of the program (sourced by run.sh).
#
#   expected_clicks COUNT LEFT TOP RIGHT BOTTOM
#       the click period, then COUNT click points "X Y", of a fresh program whose first act is
#       to start clicking with the bounds 2600 and 3900 over that range: the generator is the
#       linear congruential one seeded with 1 (seed * 214013 + 2531011, bits 16 to 30)
#   matches TEXT REGEX                true when TEXT matches the extended regular expression
#   in_range VALUE LOW HIGH           true when LOW <= VALUE <= HIGH

# One step of the generator: advances $generator_seed and sets $generator_raw.
generator_step() {
  generator_seed=$(((generator_seed * 214013 + 2531011) & 0xFFFFFFFF))
  generator_raw=$(((generator_seed >> 16) & 0x7FFF))
}

expected_clicks() {
  local count=$1 left=$2 top=$3 right=$4 bottom=$5 i x
  generator_seed=1
  generator_step
  echo $((2600 + generator_raw % 1301))
  for ((i = 0; i < count; i++)); do
    generator_step
    x=$((left + generator_raw % (right - left + 1)))
    generator_step
    echo "$x $((top + generator_raw % (bottom - top + 1)))"
  done
}

matches() {
  [[ $1 =~ $2 ]]
}

in_range() {
  [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]
}
