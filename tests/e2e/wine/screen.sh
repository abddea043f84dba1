# shellcheck shell=bash disable=SC2154  # sourced by run.sh, which sets the shared variables
# Screenshots of the private X server and the colours in them (sourced by run.sh). Places are
# given in the main window's own coordinates; $window_x and $window_y hold its screen position.
#
#   take_screenshot FILE                  the whole screen as PNG
#   pixel FILE X Y                        the colour at a window point, as RRGGBB
#   colour_count FILE X Y W H RRGGBB      how many pixels of a window rectangle have that colour
#   foreign_pixels FILE X Y W H RRGGBB    how many pixels of it have another colour
#   changed_pixels BEFORE AFTER X Y W H   how many pixels of a window rectangle differ between two
#                                         screenshots
#   save_window_picture SHOT FILE [W H]   the window's own pixels (387 x 214 unless given) cut out
#                                         of SHOT

take_screenshot() {
  import -window root "$1"
}

pixel() {
  convert "$1" -format "%[hex:p{$((window_x + $2)),$((window_y + $3))}]" info: | cut -c1-6
}

colour_count() {
  local shot=$1 x=$2 y=$3 width=$4 height=$5 colour=$6
  convert "$shot" -crop "${width}x${height}+$((window_x + x))+$((window_y + y))" +repage \
    -format %c histogram:info:- |
    awk -v want="#$colour " 'index(toupper($0), want) { sub(":", "", $1); count = $1 } END { print count + 0 }'
}

save_window_picture() {
  convert "$1" -crop "${3:-387}x${4:-214}+${window_x}+${window_y}" +repage "$2"
}

# Pixels of a window rectangle that differ from the colour beneath them: text drawn there.
foreign_pixels() {
  local width=$4 height=$5
  echo $((width * height - $(colour_count "$@")))
}

changed_pixels() {
  local crop="${5}x${6}+$((window_x + $3))+$((window_y + $4))"
  { compare -metric AE "$1[$crop]" "$2[$crop]" null: 2>&1 || true; } | awk '{ printf "%d", $1 }'
}
