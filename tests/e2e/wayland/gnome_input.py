#!/usr/bin/python3
"""Sends input through mutter's own remote desktop service, as a user's hands would give it.

    gnome_input.py serve SOCKET     holds the session's keyboard and pointer and takes steps on
                                    SOCKET; prints "ready" once they exist
    gnome_input.py STEP...          has the server at $GNOME_INPUT_SOCKET run the steps, in order

Each STEP is one of
    move X Y     moves the pointer to the global logical point X Y
    click        presses and releases the left button
    key NAME     presses and releases a key, by name (F9, Tab, Return, ...) or evdev code
    press NAME / release NAME   one half of a key stroke
    sleep MS     waits

The server keeps one remote desktop session of org.gnome.Mutter.RemoteDesktop for its whole life:
its virtual devices are the only keyboard and pointer of a headless mutter, and clients bind
wl_pointer and wl_keyboard only while the seat has them, so a session per call would lose the
events sent before a client bound the new devices. Absolute motion in mutter is relative to a
screen-cast stream, so the session carries a linked org.gnome.Mutter.ScreenCast session that
records the first monitor. That monitor begins at the global origin, so its stream points are
global points, and mutter takes points past its edges to the monitors beside it.
"""

import math
import os
import socket
import sys

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

REMOTE_DESKTOP = "org.gnome.Mutter.RemoteDesktop"
SCREEN_CAST = "org.gnome.Mutter.ScreenCast"
DISPLAY_CONFIG = "org.gnome.Mutter.DisplayConfig"
BTN_LEFT = 272
STREAM_START_SECONDS = 10
MAX_NUMBER = 100000

KEY_MAX = 0x2FF
EVDEV_KEYS = {
    "Escape": 1, "Esc": 1, "Tab": 15, "Return": 28, "Enter": 28, "space": 57,
    "Alt_L": 56, "s": 31,
    "Left": 105, "Right": 106, "Up": 103, "Down": 108,
    "F1": 59, "F2": 60, "F3": 61, "F4": 62, "F5": 63, "F6": 64,
    "F7": 65, "F8": 66, "F9": 67, "F10": 68, "F11": 87, "F12": 88,
}


class InputError(Exception):
    pass


def keycode(name):
    if name.isdigit() and int(name) <= KEY_MAX:
        return int(name)
    if name not in EVDEV_KEYS:
        raise InputError(f"unknown key {name!r}")
    return EVDEV_KEYS[name]


def first_monitor_connector(bus):
    config = bus.get_object(DISPLAY_CONFIG, "/org/gnome/Mutter/DisplayConfig")
    state = config.GetCurrentState(dbus_interface=DISPLAY_CONFIG)
    monitors = state[1]
    if not monitors:
        raise InputError("mutter reports no monitor")
    return str(monitors[0][0][0])


class RemoteDesktopSession:
    """A started remote desktop session with a recorded monitor for absolute motion."""

    def __init__(self, bus):
        self.bus = bus
        service = bus.get_object(REMOTE_DESKTOP, "/org/gnome/Mutter/RemoteDesktop")
        path = service.CreateSession(dbus_interface=REMOTE_DESKTOP)
        self.session = dbus.Interface(bus.get_object(REMOTE_DESKTOP, path),
                                      REMOTE_DESKTOP + ".Session")
        session_id = bus.get_object(REMOTE_DESKTOP, path).Get(
            REMOTE_DESKTOP + ".Session", "SessionId",
            dbus_interface=dbus.PROPERTIES_IFACE)
        casts = bus.get_object(SCREEN_CAST, "/org/gnome/Mutter/ScreenCast")
        cast_path = casts.CreateSession({"remote-desktop-session-id": session_id},
                                        dbus_interface=SCREEN_CAST)
        cast = bus.get_object(SCREEN_CAST, cast_path)
        self.stream = str(cast.RecordMonitor(first_monitor_connector(bus), {},
                                             dbus_interface=SCREEN_CAST + ".Session"))
        self.wait_for_stream()

    def wait_for_stream(self):
        loop = GLib.MainLoop()
        added = []

        def on_added(node_id):
            added.append(node_id)
            loop.quit()

        self.bus.add_signal_receiver(on_added, "PipeWireStreamAdded",
                                     SCREEN_CAST + ".Stream", path=self.stream)
        self.session.Start()
        GLib.timeout_add_seconds(STREAM_START_SECONDS, loop.quit)
        loop.run()
        if not added:
            raise InputError("the screen-cast stream did not start")

    def move(self, x, y):
        self.session.NotifyPointerMotionAbsolute(self.stream, float(x), float(y))

    def click(self):
        self.session.NotifyPointerButton(BTN_LEFT, True)
        self.session.NotifyPointerButton(BTN_LEFT, False)

    def key(self, name, pressed):
        self.session.NotifyKeyboardKeycode(dbus.UInt32(keycode(name)), pressed)



def number(text, step):
    try:
        value = float(text)
    except ValueError as error:
        raise InputError(f"bad number in step {step}") from error
    if not math.isfinite(value) or abs(value) > MAX_NUMBER:
        raise InputError(f"bad number in step {step}")
    return value


def parse_steps(words):
    """Splits the command line into (name, arguments) steps, checking them before anything runs."""
    arity = {"move": 2, "click": 0, "key": 1, "press": 1, "release": 1, "sleep": 1}
    steps = []
    while words:
        name = words.pop(0)
        if name not in arity or len(words) < arity[name]:
            raise InputError(f"bad step {name!r}")
        arguments = [words.pop(0) for _ in range(arity[name])]
        if name == "move" or name == "sleep":
            arguments = [number(value, name) for value in arguments]
            if name == "sleep" and arguments[0] < 0:
                raise InputError("bad number in step sleep")
        else:
            for key in arguments:
                keycode(key)
        steps.append((name, arguments))
    return steps


def run_step(session, name, arguments):
    if name == "move":
        session.move(*arguments)
    elif name == "click":
        session.click()
    elif name == "key":
        session.key(arguments[0], True)
        session.key(arguments[0], False)
    elif name == "press":
        session.key(arguments[0], True)
    elif name == "release":
        session.key(arguments[0], False)
    elif name == "sleep":
        GLib.usleep(int(arguments[0] * 1000))


def run_request(session, line):
    try:
        steps = parse_steps(line.split())
        if not steps:
            raise InputError("no steps")
        for name, arguments in steps:
            run_step(session, name, arguments)
    except (InputError, dbus.DBusException) as error:
        return f"error: {error}"
    return "ok"


def serve(path):
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    session = RemoteDesktopSession(dbus.SessionBus())
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listener.bind(path)
    listener.listen()
    print("ready", flush=True)
    while True:
        connection, _ = listener.accept()
        try:
            with connection, connection.makefile("rw", errors="replace") as stream:
                stream.write(run_request(session, stream.readline()) + "\n")
        except OSError:
            pass


def request(words):
    path = os.environ.get("GNOME_INPUT_SOCKET", "")
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as connection:
        connection.connect(path)
        with connection.makefile("rw") as stream:
            stream.write(" ".join(words) + "\n")
            stream.flush()
            return stream.readline().strip() or "error: no answer"


def main():
    try:
        if len(sys.argv) == 3 and sys.argv[1] == "serve":
            serve(sys.argv[2])
        answer = request(sys.argv[1:])
    except (InputError, dbus.DBusException, OSError) as error:
        answer = f"error: {error}"
    if answer != "ok":
        print(f"gnome_input.py: {answer}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
