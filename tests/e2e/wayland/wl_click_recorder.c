/* A native Wayland window that covers the only output and records the pointer buttons pressed on
 * it, so that a test can see where a click made through the compositor landed.
 *
 *   wl_click_recorder LOG
 *
 * The window asks to be fullscreen on the output and shows a plain wl_shm buffer of the size the
 * compositor configures. Each button press or release on it appends a line to LOG:
 *   press BUTTON X Y | release BUTTON X Y
 * with the Linux button code (BTN_LEFT 272) and the integer surface-local point, which is the
 * global logical point while the window is fullscreen on the one output at (0,0), at any scale.
 * It also appends "keyboard-enter" and "keyboard-leave" as it gets and loses the keyboard focus,
 * and "key press|release CODE" for each evdev key it receives while focused. It prints
 * "mapped WIDTH HEIGHT" on stdout once its first configure is acknowledged and the buffer
 * committed. It runs until it is killed. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include <wayland-client.h>

#include "xdg-shell-client-protocol.h"

static struct wl_compositor* compositor;
static struct wl_shm* shm;
static struct wl_seat* seat;
static struct wl_output* output;
static struct xdg_wm_base* wm_base;
static struct wl_surface* surface;
static struct wl_pointer* pointer;
static struct wl_keyboard* keyboard;
static struct wl_buffer* buffer;
static int buffer_width, buffer_height;
static int configured_width, configured_height;
static int mapped;
static int log_fd = -1;
static wl_fixed_t pointer_x, pointer_y;

static void log_line(const char* format, ...) __attribute__((format(printf, 1, 2)));

static void log_line(const char* format, ...) {
  char line[128];
  va_list args;
  va_start(args, format);
  int length = vsnprintf(line, sizeof line, format, args);
  va_end(args);
  if (length > 0 && (size_t)length < sizeof line) {
    if (write(log_fd, line, (size_t)length) != length)
      perror("wl_click_recorder: log");
  }
}

static void buffer_release(void* data, struct wl_buffer* released) {
  (void)data;
  if (released != buffer)
    wl_buffer_destroy(released);
}

static const struct wl_buffer_listener buffer_listener = {buffer_release};

/* A new buffer of WIDTH x HEIGHT filled with one colour, attached and committed. */
static int show_buffer(int width, int height) {
  int stride = width * 4;
  size_t size = (size_t)stride * (size_t)height;
  int fd = memfd_create("wl_click_recorder", MFD_CLOEXEC);
  if (fd < 0 || ftruncate(fd, (off_t)size) != 0)
    return -1;
  uint32_t* pixels = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (pixels == MAP_FAILED) {
    close(fd);
    return -1;
  }
  for (size_t i = 0; i < size / 4; i++)
    pixels[i] = 0xff3a6ea5u;
  munmap(pixels, size);
  struct wl_shm_pool* pool = wl_shm_create_pool(shm, fd, (int32_t)size);
  struct wl_buffer* old = buffer;
  buffer = wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_XRGB8888);
  wl_buffer_add_listener(buffer, &buffer_listener, NULL);
  wl_shm_pool_destroy(pool);
  close(fd);
  if (old)
    wl_buffer_destroy(old);
  buffer_width = width;
  buffer_height = height;
  wl_surface_attach(surface, buffer, 0, 0);
  wl_surface_damage(surface, 0, 0, width, height);
  wl_surface_commit(surface);
  return 0;
}

static void output_geometry(void* data, struct wl_output* o, int32_t x, int32_t y, int32_t pw,
                            int32_t ph, int32_t subpixel, const char* make, const char* model,
                            int32_t transform) {
  (void)data, (void)o, (void)x, (void)y, (void)pw, (void)ph, (void)subpixel, (void)make;
  (void)model, (void)transform;
}

static int mode_width, mode_height;

static void output_mode(void* data, struct wl_output* o, uint32_t flags, int32_t width,
                        int32_t height, int32_t refresh) {
  (void)data, (void)o, (void)refresh;
  if (flags & WL_OUTPUT_MODE_CURRENT) {
    mode_width = width;
    mode_height = height;
  }
}

static void output_done(void* data, struct wl_output* o) {
  (void)data, (void)o;
}

static void output_scale(void* data, struct wl_output* o, int32_t factor) {
  (void)data, (void)o, (void)factor;
}

static const struct wl_output_listener output_listener = {
    .geometry = output_geometry, .mode = output_mode, .done = output_done, .scale = output_scale};

static void pointer_enter(void* data, struct wl_pointer* p, uint32_t serial, struct wl_surface* s,
                          wl_fixed_t x, wl_fixed_t y) {
  (void)data, (void)p, (void)serial, (void)s;
  pointer_x = x;
  pointer_y = y;
}

static void pointer_leave(void* data, struct wl_pointer* p, uint32_t serial, struct wl_surface* s) {
  (void)data, (void)p, (void)serial, (void)s;
}

static void pointer_motion(void* data, struct wl_pointer* p, uint32_t time, wl_fixed_t x,
                           wl_fixed_t y) {
  (void)data, (void)p, (void)time;
  pointer_x = x;
  pointer_y = y;
}

static void pointer_button(void* data, struct wl_pointer* p, uint32_t serial, uint32_t time,
                           uint32_t button, uint32_t state) {
  (void)data, (void)p, (void)serial, (void)time;
  log_line("%s %u %d %d\n", state == WL_POINTER_BUTTON_STATE_PRESSED ? "press" : "release", button,
           wl_fixed_to_int(pointer_x), wl_fixed_to_int(pointer_y));
}

static void pointer_axis(void* data, struct wl_pointer* p, uint32_t time, uint32_t axis,
                         wl_fixed_t value) {
  (void)data, (void)p, (void)time, (void)axis, (void)value;
}

static const struct wl_pointer_listener pointer_listener = {.enter = pointer_enter,
                                                            .leave = pointer_leave,
                                                            .motion = pointer_motion,
                                                            .button = pointer_button,
                                                            .axis = pointer_axis};

static void keyboard_keymap(void* data, struct wl_keyboard* k, uint32_t format, int32_t fd,
                            uint32_t size) {
  (void)data, (void)k, (void)format, (void)size;
  close(fd);
}

static void keyboard_enter(void* data, struct wl_keyboard* k, uint32_t serial, struct wl_surface* s,
                           struct wl_array* keys) {
  (void)data, (void)k, (void)serial, (void)s, (void)keys;
  log_line("keyboard-enter\n");
}

static void keyboard_leave(void* data, struct wl_keyboard* k, uint32_t serial,
                           struct wl_surface* s) {
  (void)data, (void)k, (void)serial, (void)s;
  log_line("keyboard-leave\n");
}

static void keyboard_key(void* data, struct wl_keyboard* k, uint32_t serial, uint32_t time,
                         uint32_t key, uint32_t state) {
  (void)data, (void)k, (void)serial, (void)time;
  log_line("key %s %u\n", state == WL_KEYBOARD_KEY_STATE_PRESSED ? "press" : "release", key);
}

static void keyboard_modifiers(void* data, struct wl_keyboard* k, uint32_t serial,
                               uint32_t depressed, uint32_t latched, uint32_t locked,
                               uint32_t group) {
  (void)data, (void)k, (void)serial, (void)depressed, (void)latched, (void)locked, (void)group;
}

static void keyboard_repeat_info(void* data, struct wl_keyboard* k, int32_t rate, int32_t delay) {
  (void)data, (void)k, (void)rate, (void)delay;
}

static const struct wl_keyboard_listener keyboard_listener = {.keymap = keyboard_keymap,
                                                              .enter = keyboard_enter,
                                                              .leave = keyboard_leave,
                                                              .key = keyboard_key,
                                                              .modifiers = keyboard_modifiers,
                                                              .repeat_info = keyboard_repeat_info};

static void seat_capabilities(void* data, struct wl_seat* s, uint32_t capabilities) {
  (void)data;
  if ((capabilities & WL_SEAT_CAPABILITY_POINTER) && !pointer) {
    pointer = wl_seat_get_pointer(s);
    wl_pointer_add_listener(pointer, &pointer_listener, NULL);
  }
  if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) && !keyboard) {
    keyboard = wl_seat_get_keyboard(s);
    wl_keyboard_add_listener(keyboard, &keyboard_listener, NULL);
  }
}

static void seat_name(void* data, struct wl_seat* s, const char* name) {
  (void)data, (void)s, (void)name;
}

static const struct wl_seat_listener seat_listener = {seat_capabilities, seat_name};

static void wm_base_ping(void* data, struct xdg_wm_base* base, uint32_t serial) {
  (void)data;
  xdg_wm_base_pong(base, serial);
}

static const struct xdg_wm_base_listener wm_base_listener = {wm_base_ping};

static void global_added(void* data, struct wl_registry* registry, uint32_t name,
                         const char* interface, uint32_t version) {
  (void)data;
  if (strcmp(interface, wl_compositor_interface.name) == 0) {
    compositor = wl_registry_bind(registry, name, &wl_compositor_interface, 4);
  } else if (strcmp(interface, wl_shm_interface.name) == 0) {
    shm = wl_registry_bind(registry, name, &wl_shm_interface, 1);
  } else if (strcmp(interface, wl_seat_interface.name) == 0 && !seat) {
    /* Version 4: the pointer events come without the frame and axis details of version 5. */
    seat = wl_registry_bind(registry, name, &wl_seat_interface, version < 4 ? version : 4);
    wl_seat_add_listener(seat, &seat_listener, NULL);
  } else if (strcmp(interface, wl_output_interface.name) == 0 && !output) {
    output = wl_registry_bind(registry, name, &wl_output_interface, version < 2 ? version : 2);
    wl_output_add_listener(output, &output_listener, NULL);
  } else if (strcmp(interface, xdg_wm_base_interface.name) == 0) {
    wm_base = wl_registry_bind(registry, name, &xdg_wm_base_interface, 1);
    xdg_wm_base_add_listener(wm_base, &wm_base_listener, NULL);
  }
}

static void global_removed(void* data, struct wl_registry* registry, uint32_t name) {
  (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

static void surface_configure(void* data, struct xdg_surface* xdg, uint32_t serial) {
  (void)data;
  xdg_surface_ack_configure(xdg, serial);
  int width = configured_width > 0 ? configured_width : mode_width;
  int height = configured_height > 0 ? configured_height : mode_height;
  if (width <= 0 || height <= 0) {
    width = 640;
    height = 480;
  }
  if (!buffer || width != buffer_width || height != buffer_height) {
    if (show_buffer(width, height) != 0) {
      fprintf(stderr, "wl_click_recorder: no buffer\n");
      exit(1);
    }
  } else {
    wl_surface_commit(surface);
  }
  if (!mapped) {
    mapped = 1;
    printf("mapped %d %d\n", width, height);
    fflush(stdout);
  }
}

static const struct xdg_surface_listener surface_listener = {surface_configure};

static void toplevel_configure(void* data, struct xdg_toplevel* toplevel, int32_t width,
                               int32_t height, struct wl_array* states) {
  (void)data, (void)toplevel, (void)states;
  configured_width = width;
  configured_height = height;
}

static void toplevel_close(void* data, struct xdg_toplevel* toplevel) {
  (void)data, (void)toplevel;
}

static const struct xdg_toplevel_listener toplevel_listener = {.configure = toplevel_configure,
                                                               .close = toplevel_close};

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: wl_click_recorder LOG\n");
    return 2;
  }
  log_fd = open(argv[1], O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (log_fd < 0) {
    perror("wl_click_recorder: LOG");
    return 1;
  }
  struct wl_display* display = wl_display_connect(NULL);
  if (!display) {
    fprintf(stderr, "wl_click_recorder: cannot connect to the Wayland display\n");
    return 1;
  }
  struct wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  wl_display_roundtrip(display);
  if (!compositor || !shm || !wm_base || !output) {
    fprintf(stderr,
            "wl_click_recorder: the compositor lacks wl_compositor, wl_shm, xdg_wm_base "
            "or wl_output\n");
    return 1;
  }
  surface = wl_compositor_create_surface(compositor);
  struct xdg_surface* xdg = xdg_wm_base_get_xdg_surface(wm_base, surface);
  xdg_surface_add_listener(xdg, &surface_listener, NULL);
  struct xdg_toplevel* toplevel = xdg_surface_get_toplevel(xdg);
  xdg_toplevel_add_listener(toplevel, &toplevel_listener, NULL);
  xdg_toplevel_set_title(toplevel, "wl_click_recorder");
  xdg_toplevel_set_app_id(toplevel, "wl_click_recorder");
  xdg_toplevel_set_fullscreen(toplevel, output);
  wl_surface_commit(surface);
  while (wl_display_dispatch(display) != -1) {
  }
  fprintf(stderr, "wl_click_recorder: the display connection ended\n");
  return 1;
}
