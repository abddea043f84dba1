# A headless KDE Plasma Wayland session for the end-to-end tests (sourced after
# tests/e2e/common.sh and tests/e2e/x11/driver.sh): KWin on a virtual output with XWayland, its
# own session bus, PipeWire, the portal frontend with the KDE backend, and the test's own native
# Wayland clients.
#
#   build_wayland_clients       compiles wl_click_recorder and kde_fake_input into
#                               build/e2e-wayland when missing or older than their source
#   start_kde_session [WxH [SCALE]]  starts the session on one output of W x H logical pixels
#                               (default 1280x1024) at SCALE (default 1), and exports
#                               WAYLAND_DISPLAY, DISPLAY (XWayland's), DBUS_SESSION_BUS_ADDRESS,
#                               XDG_RUNTIME_DIR, XDG_SESSION_TYPE=wayland, XDG_CURRENT_DESKTOP=KDE;
#                               sets kwin_pid, kde_session_dir, kde_notifications_log; everything
#                               it started is ended when the suite ends
#   stop_kde_session            ends the session at once (for a suite that starts another)
#   bus_name_owned NAME         true when NAME has an owner on the session bus
#   fake_input COMMAND...       sends input through KWin (see kde_fake_input.c)
#   start_wl_recorder LOG       shows the fullscreen native recorder; sets wl_recorder_pid
#
# The bus is a dbus-daemon of the session's own, started with --fork and a configuration of its
# own rather than dbus-run-session around the suite: start_kde_session then stands alone (a suite
# sources it and calls it like start_xvfb), its pid is known so that on_exit ends it, and its
# configuration names no service folder, so that nothing is started behind the suite's back by
# D-Bus activation (the GNOME and GTK portal backends, kded5, the document portal): every piece
# of the session is a child of the suite, started and ended here. What those pieces start in
# turn (KWin's Xwayland) is found at the end by the session's runtime folder in its environment.
#
# KWin, KGlobalAccel and the portal keep their settings in the session's own folders, so that no
# shortcut bound in one run is there in the next. PipeWire runs as it does in Plasma, for KWin's
# screencast streams. KWin hosts the KGlobalAccel daemon itself (its kglobalaccel plugin owns
# org.kde.kglobalaccel); kglobalaccel5 is started only for a KWin that does not. The KDE portal
# notifies through org.freedesktop.Notifications when a RemoteDesktop session starts; it goes on
# without a server, but a stand-in (kde_notifications.py) owns the name so that a test can read
# each notification in kde_notifications_log. The stand-in runs on Debian's python3, which has
# python3-dbus, whatever python3 comes first on PATH.

kde_tests_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wayland_tools="$x11_repo/build/e2e-wayland"
kde_python=/usr/bin/python3
# Generates the client code of protocol XML as NAME-client-protocol.h and NAME-protocol.c.
wayland_protocol_code() {
  local xml=$1 name=$2
  if [ ! -f "$wayland_tools/$name-protocol.c" ] || [ "$xml" -nt "$wayland_tools/$name-protocol.c" ]; then
    wayland-scanner client-header "$xml" "$wayland_tools/$name-client-protocol.h"
    wayland-scanner private-code "$xml" "$wayland_tools/$name-protocol.c"
  fi
}

# Compiles SOURCE with the generated code of PROTOCOL into build/e2e-wayland.
build_wayland_client() {
  local source=$1 protocol=$2 binary
  binary="$wayland_tools/$(basename "$source" .c)"
  if [ ! -x "$binary" ] || [ "$source" -nt "$binary" ]; then
    cc -std=c11 -O2 -Wall -Wextra -Werror -I"$wayland_tools" -o "$binary" "$source" \
      "$wayland_tools/$protocol-protocol.c" -lwayland-client
  fi
}

build_wayland_clients() {
  mkdir -p "$wayland_tools"
  wayland_protocol_code /usr/share/wayland-protocols/stable/xdg-shell/xdg-shell.xml xdg-shell
  wayland_protocol_code /usr/share/plasma-wayland-protocols/fake-input.xml fake-input
  build_wayland_client "$kde_tests_dir/wl_click_recorder.c" xdg-shell
  build_wayland_client "$kde_tests_dir/kde_fake_input.c" fake-input
}

bus_name_owned() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q true
}

xwayland_answers() {
  xdpyinfo -display "$1" >/dev/null 2>&1
}

# The display of the Xwayland that KWin (pid kwin_pid) started, as ":N".
kwin_xwayland_display() {
  local child argument
  for child in $(pgrep -P "$kwin_pid" -x Xwayland); do
    while IFS= read -r -d '' argument; do
      if [[ "$argument" =~ ^:[0-9]+$ ]]; then
        echo "$argument"
        return 0
      fi
    done <"/proc/$child/cmdline"
  done
  return 1
}

# Starts COMMAND... in the background with its output in LOG; sets kde_started_pid.
kde_start() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 &
  kde_started_pid=$!
  kde_session_pids+=("$kde_started_pid")
}

# Waits up to SECONDS for NAME on the bus; on failure, names it with the end of LOG.
kde_wait_for_name() {
  local name=$1 seconds=$2 log=$3
  wait_until "$seconds" bus_name_owned "$name" && return 0
  echo "kde session: $name did not appear within $seconds s; the end of $log:" >&2
  tail -n 20 "$log" >&2
  return 1
}

# The pids of processes whose environment names this session's runtime folder: what the
# session's programs started in turn (Xwayland, anything spawned by the portal).
kde_session_leftovers() {
  local environ pid entry
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [ "$pid" = "$$" ] || [ "$pid" = "$BASHPID" ] && continue
    while IFS= read -r -d '' entry; do
      if [ "$entry" = "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" ]; then
        echo "$pid"
        break
      fi
    done 2>/dev/null <"$environ"
  done
  return 0
}

kde_processes_ended() {
  local pid
  for pid in "$@"; do
    process_running "$pid" && return 1
  done
  return 0
}

stop_kde_session() {
  local pid leftovers i
  # The portal first, KWin then (it ends its Xwayland), the bus last.
  for ((i = ${#kde_session_pids[@]} - 1; i >= 0; i--)); do
    kill "${kde_session_pids[i]}" 2>/dev/null || true
  done
  wait_until 10 kde_processes_ended "${kde_session_pids[@]}" ||
    kill -9 "${kde_session_pids[@]}" 2>/dev/null || true
  for pid in "${kde_session_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  leftovers=$(kde_session_leftovers | tr '\n' ' ')
  if [ -n "$leftovers" ]; then
    # shellcheck disable=SC2086
    kill $leftovers 2>/dev/null || true
    # shellcheck disable=SC2086
    wait_until 5 kde_processes_ended $leftovers || kill -9 $leftovers 2>/dev/null || true
  fi
  [ -z "${kde_bus_pid:-}" ] || kill "$kde_bus_pid" 2>/dev/null || true
  rm -rf "$kde_session_dir"
  kde_session_pids=()
}

# The program that D-Bus would start for the service NAME, as its service file names it.
kde_service_program() {
  sed -n 's/^Exec=//p' "/usr/share/dbus-1/services/$1.service"
}

kde_bus_config() {
  cat <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$XDG_RUNTIME_DIR/bus</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
}

start_kde_session() {
  local size=${1:-1280x1024} scale=${2:-1} width height socket display address
  width=${size%x*}
  height=${size#*x}
  kde_session_pids=()
  kde_session_dir=$(mktemp -d /tmp/pindrel-kde.XXXXXX)
  on_exit stop_kde_session
  export XDG_RUNTIME_DIR="$kde_session_dir/runtime"
  mkdir -m 0700 "$XDG_RUNTIME_DIR"
  mkdir -p "$kde_session_dir"/{config,data,cache,state}
  # KWin, KGlobalAccel and the portal read and write their settings in these, not root's.
  local -a private_homes=(
    XDG_CONFIG_HOME="$kde_session_dir/config" XDG_DATA_HOME="$kde_session_dir/data"
    XDG_CACHE_HOME="$kde_session_dir/cache" XDG_STATE_HOME="$kde_session_dir/state"
  )
  export XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=KDE
  unset DISPLAY WAYLAND_DISPLAY

  kde_bus_config >"$kde_session_dir/bus.conf"
  {
    read -r address
    read -r kde_bus_pid
  } < <(dbus-daemon --config-file="$kde_session_dir/bus.conf" --fork --print-address=1 \
    --print-pid=1)
  [ -n "$kde_bus_pid" ] || { echo "kde session: the bus did not start" >&2; return 1; }
  export DBUS_SESSION_BUS_ADDRESS=$address

  # PipeWire as in a Plasma session: KWin's screencast streams need it, and with a stream the
  # RemoteDesktop portal takes absolute pointer positions.
  kde_start "$kde_session_dir/pipewire.log" env "${private_homes[@]}" pipewire
  wait_until 20 test -S "$XDG_RUNTIME_DIR/pipewire-0" || {
    echo "kde session: PipeWire made no socket" >&2
    return 1
  }

  cp /usr/bin/kwin_wayland "$kde_session_dir/kwin_wayland"
  socket="wayland-pindrel-$$"
  kde_start "$kde_session_dir/kwin.log" env "${private_homes[@]}" \
    KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 "$kde_session_dir/kwin_wayland" --virtual --xwayland \
    --no-lockscreen --no-kactivities --socket "$socket" --width "$width" --height "$height" --scale "$scale"
  kwin_pid=$kde_started_pid
  kde_wait_for_name org.kde.KWin 30 "$kde_session_dir/kwin.log" || return 1
  export WAYLAND_DISPLAY=$socket
  wait_until 20 kwin_xwayland_display >/dev/null || {
    echo "kde session: KWin started no Xwayland" >&2
    return 1
  }
  display=$(kwin_xwayland_display)
  wait_until 20 xwayland_answers "$display" || {
    echo "kde session: Xwayland $display does not answer" >&2
    return 1
  }
  export DISPLAY=$display

  if ! wait_until 5 bus_name_owned org.kde.kglobalaccel; then
    kde_start "$kde_session_dir/kglobalaccel.log" env "${private_homes[@]}" \
      QT_QPA_PLATFORM=wayland /usr/bin/kglobalaccel5
    kde_wait_for_name org.kde.kglobalaccel 20 "$kde_session_dir/kglobalaccel.log" || return 1
  fi

  kde_notifications_log="$kde_session_dir/notifications.log"
  : >"$kde_notifications_log"
  kde_start "$kde_session_dir/notifications.out" "$kde_python" \
    "$kde_tests_dir/kde_notifications.py" "$kde_notifications_log"
  kde_wait_for_name org.freedesktop.Notifications 20 "$kde_session_dir/notifications.out" ||
    return 1

  kde_start "$kde_session_dir/portal-kde.log" env "${private_homes[@]}" QT_QPA_PLATFORM=wayland \
    "$(kde_service_program org.freedesktop.impl.portal.desktop.kde)"
  kde_wait_for_name org.freedesktop.impl.portal.desktop.kde 30 \
    "$kde_session_dir/portal-kde.log" || return 1

  kde_start "$kde_session_dir/portal.log" env "${private_homes[@]}" \
    "$(kde_service_program org.freedesktop.portal.Desktop)" --verbose
  kde_wait_for_name org.freedesktop.portal.Desktop 30 "$kde_session_dir/portal.log" || return 1
}

fake_input() {
  "$wayland_tools/kde_fake_input" "$@"
}

start_wl_recorder() {
  local log=$1
  : >"$log"
  "$wayland_tools/wl_click_recorder" "$log" >"$log.out" 2>&1 &
  wl_recorder_pid=$!
  on_exit "kill $wl_recorder_pid"
  wait_until 10 grep -qs "^mapped " "$log.out"
}
