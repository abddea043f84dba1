/* Sends input through KWin's org_kde_kwin_fake_input (version 4), as a test stands in for a person
 * at the keyboard and mouse of a KWin Wayland session. KWin offers the global only to clients it
 * trusts; a test session runs KWin with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1.
 *
 *   kde_fake_input COMMAND... where each COMMAND is one of
 *     move X Y         pointer_motion_absolute to the global logical point X Y
 *     click            BTN_LEFT pressed and released
 *     down | up        BTN_LEFT pressed, or released
 *     key CODE         the Linux evdev key CODE pressed and released (F9 67, F7 65, F8 66, F4 62,
 *                      Esc 1)
 *     keydown CODE | keyup CODE
 *     wait MS          a pause of MS milliseconds between two commands
 *
 * Each command is sent in order and the program waits, with a round trip, until KWin has read
 * them all. Exits 0 when it did, 1 when the global is missing, 2 on a wrong command line. */
#define _POSIX_C_SOURCE 200809L
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <wayland-client.h>

#include "fake-input-client-protocol.h"

enum { BTN_LEFT_CODE = 0x110 };

static struct org_kde_kwin_fake_input* fake_input;

static void global_added(void* data, struct wl_registry* registry, uint32_t name,
                         const char* interface, uint32_t version) {
  (void)data;
  if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4) {
    fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
  }
}

static void global_removed(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

static int parse_number(const char* text, long* value) {
  char* end = NULL;
  errno = 0;
  *value = strtol(text, &end, 10);
  return errno == 0 && end != text && *end == '\0';
}

static void pause_ms(long ms) {
  struct timespec delay = {ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&delay, &delay) != 0 && errno == EINTR) {
  }
}

static int usage(void) {
  fprintf(stderr,
          "usage: kde_fake_input (move X Y | click | down | up | key CODE | keydown CODE "
          "| keyup CODE | wait MS)...\n");
  return 2;
}

int main(int argc, char** argv) {
  if (argc < 2)
    return usage();
  struct wl_display* display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "kde_fake_input: cannot connect to the Wayland display\n");
    return 1;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  if (!fake_input) {
    fprintf(stderr, "kde_fake_input: the compositor offers no org_kde_kwin_fake_input v4\n");
    return 1;
  }
  org_kde_kwin_fake_input_authenticate(fake_input, "kde_fake_input", "end-to-end tests");

  for (int i = 1; i < argc; i++) {
    const char* command = argv[i];
    long a = 0, b = 0;
    if (strcmp(command, "move") == 0) {
      if (i + 2 >= argc || !parse_number(argv[i + 1], &a) || !parse_number(argv[i + 2], &b))
        return usage();
      i += 2;
      org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_int((int)a),
                                                      wl_fixed_from_int((int)b));
    } else if (strcmp(command, "click") == 0) {
      org_kde_kwin_fake_input_button(fake_input, BTN_LEFT_CODE, 1);
      org_kde_kwin_fake_input_button(fake_input, BTN_LEFT_CODE, 0);
    } else if (strcmp(command, "down") == 0) {
      org_kde_kwin_fake_input_button(fake_input, BTN_LEFT_CODE, 1);
    } else if (strcmp(command, "up") == 0) {
      org_kde_kwin_fake_input_button(fake_input, BTN_LEFT_CODE, 0);
    } else if (strcmp(command, "key") == 0 || strcmp(command, "keydown") == 0 ||
               strcmp(command, "keyup") == 0) {
      if (i + 1 >= argc || !parse_number(argv[i + 1], &a) || a < 0)
        return usage();
      i += 1;
      if (strcmp(command, "keyup") != 0)
        org_kde_kwin_fake_input_keyboard_key(fake_input, (uint32_t)a, 1);
      if (strcmp(command, "keydown") != 0)
        org_kde_kwin_fake_input_keyboard_key(fake_input, (uint32_t)a, 0);
    } else if (strcmp(command, "wait") == 0) {
      if (i + 1 >= argc || !parse_number(argv[i + 1], &a) || a < 0)
        return usage();
      i += 1;
      wl_display_roundtrip(display);
      pause_ms(a);
    } else {
      return usage();
    }
  }
  int result = wl_display_roundtrip(display) < 0 ? 1 : 0;
  org_kde_kwin_fake_input_destroy(fake_input);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return result;
}
