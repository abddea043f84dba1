# Screenshot checks for the X11 suite (sourced): the main window's pixels as a text table of
# "X Y R G B" lines (window-relative, 8 bits per channel), and questions about rectangles of it.
# A condition is an awk expression over r, g and b.

# Writes the pixels of WINDOW, as seen on the screen, to the table OUT.
window_pixels() {
  local window=$1 out=$2 x y width height
  read -r x y < <(window_origin "$window")
  width=$(xwininfo -id "$window" | awk '/Width:/ { print $NF }')
  height=$(xwininfo -id "$window" | awk '/Height:/ { print $NF }')
  import -window root png:- |
    convert - -crop "${width}x${height}+${x}+${y}" +repage -depth 8 txt:- |
    sed -E -n 's/^([0-9]+),([0-9]+): *\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3 \4 \5/p' >"$out"
}

# The share, in whole per cent, of the pixels in the rectangle X0 Y0 X1 Y1 (edges included) of
# TABLE that meet CONDITION.
share_of_pixels() {
  awk -v x0="$2" -v y0="$3" -v x1="$4" -v y1="$5" '
    $1 >= x0 && $1 <= x1 && $2 >= y0 && $2 <= y1 {
      r = $3; g = $4; b = $5; all++
      if ('"$6"') hits++
    }
    END { print all ? int(100 * hits / all) : -1 }' "$1"
}

# Checks that between MIN and MAX per cent of the rectangle "X0 Y0 X1 Y1" meet CONDITION.
expect_share() {
  local name=$1 table=$2 rect=$3 condition=$4 min=$5 max=$6 share corners
  read -r -a corners <<<"$rect"
  share=$(share_of_pixels "$table" "${corners[@]}" "$condition")
  if [ "$share" -ge "$min" ] && [ "$share" -le "$max" ]; then
    pass "$name"
  else
    fail "$name" "$share% of ($rect) meet '$condition', wanted $min..$max%"
  fi
}

# The first and last column, as "FIRST LAST", of the rectangle X0 Y0 X1 Y1 of TABLE that hold a
# pixel meeting CONDITION; "none" when no pixel does.
ink_columns() {
  awk -v x0="$2" -v y0="$3" -v x1="$4" -v y1="$5" '
    $1 >= x0 && $1 <= x1 && $2 >= y0 && $2 <= y1 {
      r = $3; g = $4; b = $5
      if ('"$6"') { if (first == "" || $1 < first) first = $1; if ($1 > last) last = $1 }
    }
    END { if (first == "") print "none"; else print first, last }' "$1"
}

# The "X Y" of every pixel in the rectangle X0 Y0 X1 Y1 of TABLE that meets CONDITION.
ink_pixels() {
  awk -v x0="$2" -v y0="$3" -v x1="$4" -v y1="$5" '
    $1 >= x0 && $1 <= x1 && $2 >= y0 && $2 <= y1 {
      r = $3; g = $4; b = $5
      if ('"$6"') print $1, $2
    }' "$1"
}

# Checks that the ink (pixels meeting CONDITION) in the rectangle "X0 Y0 X1 Y1" differs between
# the tables BEFORE and AFTER, taken while the control there held different texts: its text is
# drawn, not only stored.
expect_ink_changes() {
  local name=$1 before=$2 after=$3 rect=$4 condition=$5 corners
  read -r -a corners <<<"$rect"
  if cmp -s <(ink_pixels "$before" "${corners[@]}" "$condition") \
      <(ink_pixels "$after" "${corners[@]}" "$condition"); then
    fail "$name" "the same ink in ($rect) before and after the change of text"
  else
    pass "$name"
  fi
}

# The first and last row, as "FIRST LAST", of the rectangle X0 Y0 X1 Y1 of TABLE that hold a pixel
# meeting CONDITION; "none" when no pixel does.
ink_rows() {
  awk -v x0="$2" -v y0="$3" -v x1="$4" -v y1="$5" '
    $1 >= x0 && $1 <= x1 && $2 >= y0 && $2 <= y1 {
      r = $3; g = $4; b = $5
      if ('"$6"') { if (first == "" || $2 < first) first = $2; if ($2 > last) last = $2 }
    }
    END { if (first == "") print "none"; else print first, last }' "$1"
}
