#!/usr/bin/env bash
# At 3x on a 3840 x 2160 screen the window is dragged by its rim: a press on the last rim pixel
# (1x column 15, screen pixels 765..767) starts a move and the window follows the pointer by
# exactly the drag distance; a press on the first pixel past the rim (1x column 16) moves
# nothing. Afterwards the game knows its new place: the close button's tooltip shows under the
# pointer there. Xvfb has no window manager, so a small stand-in below does what one does with
# SDL's move request (_NET_WM_MOVERESIZE): it moves the window after the pointer until the
# button is up.
source "$(dirname "$0")/e2e_common.bash"
e2e_setup "$1" "$2" with-data
start_xvfb 3840x2160

WINDOW="2400x1824+720+168"
RIM_Y=$((168 + 300 * 3)) # 1x row 300, on the left rim
DX=300
DY=-100 # up: the window stays on the screen
MOVED="2400x1824+$((720 + DX))+$((168 + DY))"

# The stand-in window manager: prints "move X Y" when a move starts at screen point (X, Y) and
# "done X Y" with the window's new place when the button is released.
cat >"$E2E_TMP/mover.py" <<'PY'
import ctypes, sys, time
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x11.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint,
                             ctypes.c_int, ctypes.c_int, ctypes.c_ulong, ctypes.c_ulong,
                             ctypes.c_ulong]
x11.XUngrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XMoveWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                      ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(ctypes.c_ulong)]

class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5)]

class Pointer(ctypes.Structure):  # the start of XMotionEvent and XButtonEvent
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("root", ctypes.c_ulong),
                ("subwindow", ctypes.c_ulong), ("time", ctypes.c_ulong), ("x", ctypes.c_int),
                ("y", ctypes.c_int), ("x_root", ctypes.c_int), ("y_root", ctypes.c_int)]

BUTTON_RELEASE, MOTION, CLIENT_MESSAGE = 5, 6, 33
d = x11.XOpenDisplay(None)
root = x11.XDefaultRootWindow(d)
moveresize = x11.XInternAtom(d, b"_NET_WM_MOVERESIZE", 0)  # SDL asks only if it exists
x11.XSelectInput(d, root, 1 << 19)  # SubstructureNotifyMask
x11.XSync(d, 0)
print("ready", flush=True)
event = (ctypes.c_long * 24)()
while True:
    x11.XNextEvent(d, event)
    m = ClientMessage.from_buffer(event)
    if m.type != CLIENT_MESSAGE or m.message_type != moveresize or m.l[2] != 8:  # 8: move
        continue
    window, sx, sy = m.window, m.l[0], m.l[1]
    wx, wy, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
    x11.XTranslateCoordinates(d, window, root, 0, 0, ctypes.byref(wx), ctypes.byref(wy),
                              ctypes.byref(child))
    print("move", sx, sy, flush=True)
    # ButtonRelease and PointerMotion, asynchronous; the game's own grab ends just before.
    for _ in range(100):
        if x11.XGrabPointer(d, root, 0, (1 << 3) | (1 << 6), 1, 1, 0, 0, 0) == 0:
            break
        time.sleep(0.01)
    else:
        sys.exit("cannot grab the pointer")
    while True:
        x11.XNextEvent(d, event)
        p = Pointer.from_buffer(event)
        if p.type in (MOTION, BUTTON_RELEASE):
            x11.XMoveWindow(d, window, wx.value + p.x_root - sx, wy.value + p.y_root - sy)
        if p.type == BUTTON_RELEASE:
            break
    x11.XUngrabPointer(d, 0)
    x11.XSync(d, 0)
    print("done", wx.value + p.x_root - sx, wy.value + p.y_root - sy, flush=True)
PY
python3 -u "$E2E_TMP/mover.py" >"$E2E_TMP/mover.log" 2>&1 &
MOVER_PID=$!
trap 'stop_pid "$MOVER_PID"; cleanup' EXIT
mover_says() { grep -q "^$1" "$E2E_TMP/mover.log"; }
wait_for 5 mover_says ready || fail "the stand-in window manager did not start"

start_game
wait_game_window
is_window() { [[ "$(window_geometry "$WID")" == "$1" ]]; }
wait_for 5 is_window "$WINDOW" || fail "window geometry $(window_geometry "$WID"), expected $WINDOW"
move_pointer 20 20
focus_game

# drag <x>: presses at (x, RIM_Y), moves the pointer by (DX, DY) in steps and releases.
drag() {
  xdotool mousemove "$1" "$RIM_Y" mousedown 1
  sleep 0.5
  for k in 1 2 3 4; do
    xdotool mousemove $(($1 + DX * k / 4)) $((RIM_Y + DY * k / 4))
    sleep 0.1
  done
  xdotool mouseup 1
}

drag $((720 + 16 * 3))
sleep 1
mover_says move && fail "a press past the rim (1x column 16) started a move"
is_window "$WINDOW" || fail "a press past the rim moved the window to $(window_geometry "$WID")"
echo "ok: a press on 1x column 16 moves nothing"

drag $((720 + 16 * 3 - 1))
wait_for 5 mover_says done || fail "a press on the rim (1x column 15) did not start a move"
grep -q "^move $((720 + 16 * 3 - 1)) $RIM_Y\$" "$E2E_TMP/mover.log" ||
  fail "the move did not start at the press: $(cat "$E2E_TMP/mover.log")"
wait_for 5 is_window "$MOVED" ||
  fail "dragged by ($DX, $DY): $(window_geometry "$WID"), expected $MOVED"
echo "ok: dragged by the rim, the window is at $MOVED"

# The game knows where its window went: the close button, (774, 10) at 1x, shows its tooltip
# under the pointer at the new place, and the window stays there.
move_pointer $((720 + DX + 774 * 3)) $((168 + DY + 10 * 3))
wait_for 5 tooltip_shown || fail "no tooltip over the close button at the window's new place"
move_pointer 20 20
wait_for 5 tooltip_gone || fail "the tooltip stayed"
sleep 1
is_window "$MOVED" || fail "the window left its new place for $(window_geometry "$WID")"
echo "PASS: the rim drags the window at 3x by the drag distance, and the game follows it"
