// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A keyboard and a mouse for a headless kwin_wayland, which has neither, for the desktop checks:
// through kwin's fake input it is one more input device on the seat, and it plays on it what
// its standard input says, a command a line:
//   key CODE 1|0        a key pressed or released (CODE: the kernel's key code, KEY_TAB 15)
//   move X Y            the pointer to that place on the screen
//   button CODE 1|0     a button pressed or released (BTN_LEFT 272)
// It prints "ready" once kwin has taken the device, and "done" once kwin has taken each command.
// Ends when its standard input closes.
#include <wayland-client.h>
// Made by wayland-scanner at build time from the protocol's description that Debian installs.
#include <fake-input-client-protocol.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

struct Input {
    org_kde_kwin_fake_input* Device = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    auto& input = *static_cast<Input*>(data);
    // Version 4 brings the keyboard; version 3 the pointer's absolute place.
    if (std::string_view(interface) == org_kde_kwin_fake_input_interface.name && version >= 4) {
        input.Device = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
    }
}

void OnGlobalRemove(void* /*data*/, wl_registry* /*registry*/, std::uint32_t /*name*/) {}

const wl_registry_listener RegistryListener = {OnGlobal, OnGlobalRemove};

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "fake-input: %s\n", why.c_str());
    std::exit(1);
}

// Carries out one command; false if it is not one.
bool Play(org_kde_kwin_fake_input* device, const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command == "key" || command == "button") {
        std::uint32_t code = 0;
        std::uint32_t pressed = 0;
        if (!(words >> code >> pressed) || pressed > 1) {
            return false;
        }
        if (command == "key") {
            org_kde_kwin_fake_input_keyboard_key(device, code, pressed);
        } else {
            org_kde_kwin_fake_input_button(device, code, pressed);
        }
        return true;
    }
    if (command == "move") {
        double x = 0;
        double y = 0;
        if (!(words >> x >> y)) {
            return false;
        }
        org_kde_kwin_fake_input_pointer_motion_absolute(device, wl_fixed_from_double(x),
                                                        wl_fixed_from_double(y));
        return true;
    }
    return false;
}

}  // namespace

int main() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        Fail("no Wayland display to connect to");
    }
    Input input;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &input);
    wl_display_roundtrip(display);
    if (input.Device == nullptr) {
        Fail("the compositor offers no org_kde_kwin_fake_input of version 4");
    }
    org_kde_kwin_fake_input_authenticate(input.Device, "Vedoznay desktop checks",
                                         "plays the pupil's keys and clicks");
    if (wl_display_roundtrip(display) < 0) {
        Fail("the compositor refused the fake input");
    }
    std::cout << "ready" << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!Play(input.Device, line)) {
            Fail("not a command: " + line);
        }
        if (wl_display_roundtrip(display) < 0) {
            Fail("the compositor went away");
        }
        std::cout << "done" << std::endl;
    }
    wl_display_disconnect(display);
    return 0;
}
