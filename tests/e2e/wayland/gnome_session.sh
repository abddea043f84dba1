# A headless GNOME Wayland session for the end-to-end tests (sourced after tests/e2e/common.sh and
# tests/e2e/x11/driver.sh): GNOME Shell on mutter with a virtual monitor and XWayland, its own
# session and system buses, PipeWire for the screen-cast streams, the desktop portal with its
# GNOME backend, and gnome-settings-daemon's media-keys plugin, which runs the custom keyboard
# shortcuts.
#
#   start_gnome_session [WxH]   starts the pieces one after the other, each once it
#                               answers, and exports WAYLAND_DISPLAY, DISPLAY, XAUTHORITY,
#                               DBUS_SESSION_BUS_ADDRESS, DBUS_SYSTEM_BUS_ADDRESS,
#                               XDG_RUNTIME_DIR, XDG_CONFIG_HOME, XDG_STATE_HOME, XDG_DATA_HOME,
#                               XDG_CACHE_HOME, XDG_SESSION_TYPE, XDG_CURRENT_DESKTOP and
#                               GNOME_INPUT_SOCKET; sets gnome_session_dir. Everything it started
#                               ends, and its folder goes, when the suite ends
#   gnome_input STEP...         moves the pointer, clicks and presses keys through mutter (see
#                               gnome_input.py); the session's only keyboard and pointer
#   share_in_portal_dialog, cancel_portal_dialog   answer the remote desktop dialog of
#                               xdg-desktop-portal-gnome with the keyboard, once it has the focus
#   start_session_piece NAME COMMAND...   starts COMMAND in the session with its output in
#                               $gnome_session_dir/NAME.log; it ends with the session
#   bus_name_owned NAME         true when NAME has an owner on the session bus
#
# Each piece runs in a process group of its own, so that ending the group also ends what it
# started (XWayland under mutter, services the bus started on demand). Settings (a dconf database),
# state, data and caches go to the session's folder, never to the user's own. GNOME Shell asks logind for the
# session's seat and lock state on the system bus: the system bus is a private one, with
# python3-dbusmock's logind template standing in for systemd-logind.

gnome_wayland_tests="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
gnome_session_python=/usr/bin/python3
gnome_stopped_pieces=" "

# Starts COMMAND in a process group of its own with its output in the session's NAME.log; sets
# session_piece_pid.
start_session_piece() {
  local name=$1
  shift
  setsid "$@" >"$gnome_session_dir/$name.log" 2>&1 </dev/null &
  session_piece_pid=$!
  on_exit "stop_session_piece $session_piece_pid"
}

# Ends the piece first, so that it shuts down what it started in order (mutter removes the lock
# files of its X displays), then whatever is left of its process group. A piece is ended once:
# its number may belong to another process afterwards.
stop_session_piece() {
  [[ $gnome_stopped_pieces == *" $1 "* ]] && return 0
  gnome_stopped_pieces+="$1 "
  kill -TERM "$1" 2>/dev/null || true
  wait_until 5 process_ended "$1" || kill -KILL "$1"
  if kill -TERM -- "-$1" 2>/dev/null; then
    wait_until 5 process_group_ended "$1" || kill -KILL -- "-$1"
  fi
  wait "$1" 2>/dev/null || true
}

process_group_ended() {
  ! kill -0 -- "-$1" 2>/dev/null
}

bus_name_owned() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true
}

x_display_answers() {
  xdpyinfo >/dev/null 2>&1
}

# Succeeds once GNOME Shell's log names the X display that mutter gave XWayland, and exports it
# with the display's authority file.
mutter_x_display_known() {
  local number
  number=$(sed -n 's/.*Using public X11 display :\([0-9]*\),.*/\1/p' "$gnome_session_dir/gnome-shell.log")
  [ -n "$number" ] || return 1
  export DISPLAY=":$number"
  local auth
  for auth in "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.*; do
    if [ -f "$auth" ]; then export XAUTHORITY="$auth"; fi
  done
}

pipewire_answers() {
  pw-cli info 0 >/dev/null 2>&1
}

wireplumber_connected() {
  pw-dump 2>/dev/null | grep -q '"application.name": "WirePlumber"'
}

# Says what did not start, with the end of the log of the session's piece NAME when given (the
# session's folder goes when the suite ends).
session_failed() {
  echo "GNOME session: $1" >&2
  if [ -n "${2:-}" ]; then
    grep -v -e '^>' -e xkbcomp -e 'X11 cannot' "$gnome_session_dir/$2.log" | tail -n 15 | sed 's/^/  /' >&2
  fi
  return 1
}

# A bus configuration of TYPE (session or system) listening at ADDRESS, written to FILE. The
# session bus starts on demand only the settings store and the portal's permission store: the
# document portal that it would start too mounts a FUSE file system, which outlives the test. The
# system bus starts nothing.
write_bus_config() {
  local type=$1 address=$2 file=$3 services="$gnome_session_dir/dbus-services" name
  mkdir -p "$services"
  if [ "$type" = session ]; then
    for name in ca.desrt.dconf org.freedesktop.impl.portal.PermissionStore; do
      cp "/usr/share/dbus-1/services/$name.service" "$services/"
    done
  fi
  cat >"$file" <<EOF
<busconfig>
  <type>$type</type>
  <listen>$address</listen>
  <auth>EXTERNAL</auth>
  $([ "$type" = session ] && echo "<servicedir>$services</servicedir>")
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
}

start_session_bus() {
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
  write_bus_config session "$DBUS_SESSION_BUS_ADDRESS" "$gnome_session_dir/session-bus.conf"
  start_session_piece dbus dbus-daemon --nofork --config-file="$gnome_session_dir/session-bus.conf"
  wait_until 10 bus_name_owned org.freedesktop.DBus || session_failed "the session bus did not start" dbus
}

system_bus_name_owned() {
  DBUS_SESSION_BUS_ADDRESS=$DBUS_SYSTEM_BUS_ADDRESS bus_name_owned "$1"
}

start_system_bus() {
  export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/system_bus"
  write_bus_config system "$DBUS_SYSTEM_BUS_ADDRESS" "$gnome_session_dir/system-bus.conf"
  start_session_piece system-bus dbus-daemon --nofork --config-file="$gnome_session_dir/system-bus.conf"
  wait_until 10 system_bus_name_owned org.freedesktop.DBus ||
    session_failed "the system bus did not start" system-bus || return 1
  start_session_piece logind "$gnome_session_python" -m dbusmock --system --template logind
  wait_until 10 system_bus_name_owned org.freedesktop.login1 ||
    session_failed "the logind stand-in did not start" logind
}

# GNOME Shell, with windows that show at once (no growing map animation, so that a click right
# after a window shows lands where the test aims).
start_gnome_shell() {
  export WAYLAND_DISPLAY=pindrel-gnome
  gsettings set org.gnome.desktop.interface enable-animations false ||
    session_failed "the settings store does not answer" || return 1
  start_session_piece gnome-shell gnome-shell --headless --virtual-monitor "$1" --wayland \
    --wayland-display "$WAYLAND_DISPLAY"
  wait_until 60 grep -q "GNOME Shell started" "$gnome_session_dir/gnome-shell.log" ||
    session_failed "GNOME Shell did not start" gnome-shell || return 1
  wait_until 10 mutter_x_display_known || session_failed "mutter named no X display" gnome-shell || return 1
  wait_until 20 x_display_answers || session_failed "XWayland on $DISPLAY does not answer" gnome-shell
}

overview_active() {
  gdbus call --session --dest org.gnome.Shell --object-path /org/gnome/Shell \
    --method org.freedesktop.DBus.Properties.Get org.gnome.Shell OverviewActive 2>/dev/null |
    grep -q true
}

overview_hidden() {
  ! overview_active
}

# GNOME Shell starts in the overview; Escape leaves it for the desktop, as a user would.
leave_overview() {
  overview_hidden && return 0
  gnome_input key Escape
  wait_until 5 overview_hidden || session_failed "the overview stays" gnome-shell
}

# gsd-media-keys runs the commands of the custom keyboard shortcuts; GNOME Shell grabs their keys
# for it (org.gnome.Shell GrabAccelerators).
start_media_keys() {
  start_session_piece media-keys /usr/libexec/gsd-media-keys
  wait_until 15 bus_name_owned org.gnome.SettingsDaemon.MediaKeys ||
    session_failed "gsd-media-keys did not start" media-keys
}

start_pipewire() {
  start_session_piece pipewire pipewire
  wait_until 10 pipewire_answers || session_failed "PipeWire did not start" pipewire || return 1
  start_session_piece wireplumber wireplumber
  wait_until 10 wireplumber_connected || session_failed "WirePlumber did not connect" wireplumber
}

# The session's keyboard and pointer: a headless mutter has none until a remote desktop session
# makes them (see gnome_input.py).
start_gnome_input() {
  export GNOME_INPUT_SOCKET="$gnome_session_dir/input"
  start_session_piece input "$gnome_session_python" "$gnome_wayland_tests/gnome_input.py" serve \
    "$GNOME_INPUT_SOCKET"
  wait_until 15 grep -qx ready "$gnome_session_dir/input.log" ||
    session_failed "the session's keyboard and pointer did not start" input
}

gnome_input() {
  "$gnome_session_python" "$gnome_wayland_tests/gnome_input.py" "$@"
}

# Starts the desktop portal with xdg-desktop-portal-gnome behind it, which asks the user with a
# dialog before a remote desktop session starts. The portal reads only the backend's own
# description, from a folder of the session's.
start_gnome_portal() {
  local portals="$gnome_session_dir/portals"
  start_session_piece portal-backend /usr/libexec/xdg-desktop-portal-gnome
  wait_until 15 bus_name_owned org.freedesktop.impl.portal.desktop.gnome ||
    session_failed "the portal backend did not start" portal-backend || return 1
  mkdir -p "$portals"
  cp /usr/share/xdg-desktop-portal/portals/gnome.portal "$portals/"
  start_session_piece portal env XDG_DESKTOP_PORTAL_DIR="$portals" /usr/libexec/xdg-desktop-portal
  wait_until 15 bus_name_owned org.freedesktop.portal.Desktop ||
    session_failed "xdg-desktop-portal did not start" portal
}

# Answers xdg-desktop-portal-gnome's remote desktop dialog once it has the keyboard focus, as a
# user would. The only monitor is chosen already and "Allow remote interaction" is off: Tab
# moves to that switch, space turns it on, Alt+S is "Share".
share_in_portal_dialog() {
  gnome_input key Tab key space press Alt_L key s release Alt_L
}

cancel_portal_dialog() {
  gnome_input key Escape
}

start_gnome_session() {
  local monitor=${1:-1280x1024}
  gnome_session_dir=$(mktemp -d /tmp/pindrel-gnome.XXXXXX)
  chmod 700 "$gnome_session_dir"
  on_exit "rm -rf '$gnome_session_dir'"
  export XDG_RUNTIME_DIR="$gnome_session_dir"
  export XDG_CONFIG_HOME="$gnome_session_dir/config" XDG_STATE_HOME="$gnome_session_dir/state"
  export XDG_DATA_HOME="$gnome_session_dir/data" XDG_CACHE_HOME="$gnome_session_dir/cache"
  export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
  unset DISPLAY XAUTHORITY WAYLAND_DISPLAY GSETTINGS_BACKEND
  start_session_bus &&
    start_system_bus &&
    start_gnome_shell "$monitor" &&
    start_pipewire &&
    start_gnome_input &&
    leave_overview &&
    start_media_keys &&
    start_gnome_portal
}
