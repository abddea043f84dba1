# shellcheck shell=bash
# What Pindrel should show, worked out independently of the program (sourced by run.sh).
#
#   expected_clicks COUNT LEFT TOP RIGHT BOTTOM
#       the click period, then COUNT click points "X Y", of a fresh program whose first act is
#       to start clicking with the bounds 2600 and 3900 over that range: the generator is the
#       linear congruential one seeded with 1 (seed * 214013 + 2531011, bits 16 to 30)
#   clock_text EPOCH_SECONDS
#       the local date and time as the status line writes it: 2024年6月5日9时41分7秒, with the
#       trailing zero fields of the time left out
#   clock_text_between TEXT FROM TO   true when TEXT is the clock text of a second in FROM..TO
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

clock_text() {
  local year month day hour minute second text
  read -r year month day hour minute second < <(date -d "@$1" '+%Y %-m %-d %-H %-M %-S')
  text="${year}年${month}月${day}日"
  if [ "$second" -ne 0 ]; then
    text+="${hour}时${minute}分${second}秒"
  elif [ "$minute" -ne 0 ]; then
    text+="${hour}时${minute}分"
  elif [ "$hour" -ne 0 ]; then
    text+="${hour}时"
  fi
  echo "$text"
}

clock_text_between() {
  local text=$1 second
  for ((second = $2; second <= $3; second++)); do
    [ "$text" = "$(clock_text "$second")" ] && return 0
  done
  return 1
}

matches() {
  [[ $1 =~ $2 ]]
}

in_range() {
  [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]
}
