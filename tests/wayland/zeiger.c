/* A pointer and a keyboard for a headless wlroots compositor, which has
 * neither. Both live for the whole run, so a client waiting for a press
 * (slurp) sees the seat's devices stay. Reads commands from standard input,
 * one a line, and answers each with "ok" once the compositor has handled it:
 *   bewegen X Y BREITE HOEHE   to X/BREITE, Y/HOEHE of the whole layout
 *   druecken KNOPF, loslassen KNOPF   Linux button codes (272 left, 273 right)
 *   taste TASTE   presses and releases a Linux key code (1 Escape)
 * Prints "bereit" first; exits at the end of its input. */
#define _GNU_SOURCE
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>
#include <wayland-client.h>

static struct zwlr_virtual_pointer_manager_v1 *verwalter;
static struct zwp_virtual_keyboard_manager_v1 *tastaturverwalter;
static struct wl_seat *sitz;

/* A keymap of its own, with the one key the tests press: it needs no XKB
 * files. Key codes are the kernel's plus 8. */
static const char tastenbelegung[] =
    "xkb_keymap {\n"
    "xkb_keycodes \"chromela\" { minimum = 8; maximum = 255; <ESC> = 9; };\n"
    "xkb_types \"chromela\" { type \"ONE_LEVEL\" { modifiers = none; level_name[Level1] = "
    "\"Eins\"; }; };\n"
    "xkb_compat \"chromela\" { };\n"
    "xkb_symbols \"chromela\" { key <ESC> { [ Escape ] }; };\n"
    "};\n";

static void global(void *daten, struct wl_registry *registry, uint32_t name,
                   const char *schnittstelle, uint32_t version)
{
    (void)daten;
    (void)version;
    if (strcmp(schnittstelle, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        verwalter = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    else if (strcmp(schnittstelle, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        tastaturverwalter =
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
    else if (strcmp(schnittstelle, wl_seat_interface.name) == 0 && !sitz)
        sitz = wl_registry_bind(registry, name, &wl_seat_interface, 1);
}

static void global_weg(void *daten, struct wl_registry *registry, uint32_t name)
{
    (void)daten;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_hoerer = {global, global_weg};

static uint32_t jetzt(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

static struct zwp_virtual_keyboard_v1 *tastaturErstellen(void)
{
    if (!tastaturverwalter || !sitz) {
        fprintf(stderr, "zeiger: the compositor offers no virtual keyboard\n");
        return NULL;
    }
    struct zwp_virtual_keyboard_v1 *tastatur =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(tastaturverwalter, sitz);
    int datei = memfd_create("tastenbelegung", MFD_CLOEXEC);
    if (datei < 0 || write(datei, tastenbelegung, sizeof tastenbelegung) != sizeof tastenbelegung) {
        fprintf(stderr, "zeiger: no memory for the keymap\n");
        return NULL;
    }
    zwp_virtual_keyboard_v1_keymap(tastatur, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, datei,
                                   sizeof tastenbelegung);
    close(datei);
    zwp_virtual_keyboard_v1_modifiers(tastatur, 0, 0, 0, 0);
    return tastatur;
}

int main(void)
{
    struct wl_display *anzeige = wl_display_connect(NULL);
    if (!anzeige) {
        fprintf(stderr, "zeiger: no Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(anzeige);
    wl_registry_add_listener(registry, &registry_hoerer, NULL);
    wl_display_roundtrip(anzeige);
    if (!verwalter) {
        fprintf(stderr, "zeiger: the compositor offers no virtual pointer\n");
        return 1;
    }
    struct zwlr_virtual_pointer_v1 *zeiger =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(verwalter, NULL);
    struct zwp_virtual_keyboard_v1 *tastatur = tastaturErstellen();
    if (!tastatur)
        return 1;
    wl_display_roundtrip(anzeige);
    setvbuf(stdout, NULL, _IOLBF, 0);
    puts("bereit");

    char zeile[128];
    while (fgets(zeile, sizeof zeile, stdin)) {
        unsigned x, y, breite, hoehe, knopf;
        if (sscanf(zeile, "bewegen %u %u %u %u", &x, &y, &breite, &hoehe) == 4)
            zwlr_virtual_pointer_v1_motion_absolute(zeiger, jetzt(), x, y, breite, hoehe);
        else if (sscanf(zeile, "druecken %u", &knopf) == 1)
            zwlr_virtual_pointer_v1_button(zeiger, jetzt(), knopf, 1);
        else if (sscanf(zeile, "loslassen %u", &knopf) == 1)
            zwlr_virtual_pointer_v1_button(zeiger, jetzt(), knopf, 0);
        else if (sscanf(zeile, "taste %u", &knopf) == 1) {
            zwp_virtual_keyboard_v1_key(tastatur, jetzt(), knopf, 1);
            zwp_virtual_keyboard_v1_key(tastatur, jetzt(), knopf, 0);
        } else {
            fprintf(stderr, "zeiger: unknown command %s", zeile);
            return 2;
        }
        zwlr_virtual_pointer_v1_frame(zeiger);
        if (wl_display_roundtrip(anzeige) < 0)
            return 1;
        puts("ok");
    }
    zwp_virtual_keyboard_v1_destroy(tastatur);
    zwlr_virtual_pointer_v1_destroy(zeiger);
    zwlr_virtual_pointer_manager_v1_destroy(verwalter);
    wl_display_disconnect(anzeige);
    return 0;
}
