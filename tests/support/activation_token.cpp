// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
// A Wayland launcher, for the desktop checks: maps a small window titled "launcher", waits until
// the compositor has shown it and, where the seat has a keyboard or a pointer, given it to them,
// then asks xdg-activation for a token for a launch of org.vedoznay.Vedoznay, as a launcher does
// when the pupil clicks, and prints it on a line of its own. It keeps its window, holding the
// keyboard as a launcher does, until its standard input closes or it is ended.
// Usage: activation-token [SECONDS]   (how long the compositor may take at each step; 10)
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
// Made by wayland-scanner at build time from the protocols' descriptions that Debian installs.
#include <xdg-activation-v1-client-protocol.h>
#include <xdg-shell-client-protocol.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int Width = 160;
constexpr int Height = 60;
constexpr const char* LaunchedAppId = "org.vedoznay.Vedoznay";

struct Launcher {
    wl_display* Display = nullptr;
    wl_compositor* Compositor = nullptr;
    wl_shm* Shm = nullptr;
    wl_seat* Seat = nullptr;
    xdg_wm_base* Shell = nullptr;
    xdg_activation_v1* Activation = nullptr;
    wl_surface* Surface = nullptr;
    std::uint32_t Capabilities = 0;
    bool CapabilitiesKnown = false;
    bool Configured = false;
    bool KeyboardEntered = false;
    bool PointerEntered = false;
    // The latest serial of an input or focus event: what ties the token to the pupil's act.
    std::optional<std::uint32_t> Serial;
    std::optional<std::string> Token;
};

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "activation-token: %s\n", why.c_str());
    std::exit(1);
}

template <typename Interface>
Interface* Bind(wl_registry* registry, std::uint32_t name, const wl_interface& interface,
                std::uint32_t offered, std::uint32_t wanted) {
    return static_cast<Interface*>(
        wl_registry_bind(registry, name, &interface, std::min(offered, wanted)));
}

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    auto& launcher = *static_cast<Launcher*>(data);
    const std::string_view offered(interface);
    if (offered == wl_compositor_interface.name) {
        launcher.Compositor =
            Bind<wl_compositor>(registry, name, wl_compositor_interface, version, 4);
    } else if (offered == wl_shm_interface.name) {
        launcher.Shm = Bind<wl_shm>(registry, name, wl_shm_interface, version, 1);
    } else if (offered == wl_seat_interface.name && launcher.Seat == nullptr) {
        launcher.Seat = Bind<wl_seat>(registry, name, wl_seat_interface, version, 5);
    } else if (offered == xdg_wm_base_interface.name) {
        launcher.Shell = Bind<xdg_wm_base>(registry, name, xdg_wm_base_interface, version, 1);
    } else if (offered == xdg_activation_v1_interface.name) {
        launcher.Activation =
            Bind<xdg_activation_v1>(registry, name, xdg_activation_v1_interface, version, 1);
    }
}

// The events a launcher has no use for.
template <typename... Event>
void Ignore(void* /*data*/, Event... /*event*/) {}

const wl_registry_listener RegistryListener = {OnGlobal, Ignore};

void OnPing(void* /*data*/, xdg_wm_base* shell, std::uint32_t serial) {
    xdg_wm_base_pong(shell, serial);
}

const xdg_wm_base_listener ShellListener = {OnPing};

Launcher& Of(void* data) {
    return *static_cast<Launcher*>(data);
}

void OnKeymap(void* /*data*/, wl_keyboard* /*keyboard*/, std::uint32_t /*format*/, std::int32_t fd,
              std::uint32_t /*size*/) {
    close(fd);
}
void OnKeyboardEnter(void* data, wl_keyboard* /*keyboard*/, std::uint32_t serial,
                     wl_surface* surface, wl_array* /*keys*/) {
    Of(data).Serial = serial;
    Of(data).KeyboardEntered = surface == Of(data).Surface;
}
void OnKeyboardLeave(void* data, wl_keyboard* /*keyboard*/, std::uint32_t serial,
                     wl_surface* /*surface*/) {
    Of(data).Serial = serial;
    Of(data).KeyboardEntered = false;
}
void OnKey(void* data, wl_keyboard* /*keyboard*/, std::uint32_t serial, std::uint32_t /*time*/,
           std::uint32_t /*key*/, std::uint32_t /*state*/) {
    Of(data).Serial = serial;
}

const wl_keyboard_listener KeyboardListener = {OnKeymap, OnKeyboardEnter, OnKeyboardLeave,
                                               OnKey,    Ignore,          Ignore};

void OnPointerEnter(void* data, wl_pointer* /*pointer*/, std::uint32_t serial, wl_surface* surface,
                    wl_fixed_t /*x*/, wl_fixed_t /*y*/) {
    Of(data).Serial = serial;
    Of(data).PointerEntered = surface == Of(data).Surface;
}
void OnPointerLeave(void* data, wl_pointer* /*pointer*/, std::uint32_t serial,
                    wl_surface* /*surface*/) {
    Of(data).Serial = serial;
    Of(data).PointerEntered = false;
}
void OnButton(void* data, wl_pointer* /*pointer*/, std::uint32_t serial, std::uint32_t /*time*/,
              std::uint32_t /*button*/, std::uint32_t /*state*/) {
    Of(data).Serial = serial;
}

// Version 5 at most is bound: the later versions' events do not come.
const wl_pointer_listener PointerListener = {OnPointerEnter, OnPointerLeave, Ignore, OnButton,
                                             Ignore,         Ignore,         Ignore, Ignore,
                                             Ignore,         nullptr};

void OnCapabilities(void* data, wl_seat* /*seat*/, std::uint32_t capabilities) {
    Of(data).Capabilities = capabilities;
    Of(data).CapabilitiesKnown = true;
}

const wl_seat_listener SeatListener = {OnCapabilities, Ignore};

void OnSurfaceConfigure(void* data, xdg_surface* surface, std::uint32_t serial) {
    xdg_surface_ack_configure(surface, serial);
    Of(data).Configured = true;
    wl_surface_commit(Of(data).Surface);
}

const xdg_surface_listener SurfaceListener = {OnSurfaceConfigure};

// Version 1 is bound: the later versions' events do not come.
const xdg_toplevel_listener ToplevelListener = {Ignore, Ignore, nullptr, nullptr};

void OnToken(void* data, xdg_activation_token_v1* /*request*/, const char* token) {
    Of(data).Token = token;
}

const xdg_activation_token_v1_listener TokenListener = {OnToken};

// One mid-grey picture in shared memory, attached once the surface is configured.
wl_buffer* Picture(wl_shm* shm) {
    constexpr int Stride = Width * 4;
    constexpr int Size = Stride * Height;
    const int fd = memfd_create("launcher", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, Size) != 0) {
        Fail("no shared memory for the window's picture");
    }
    void* pixels = mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) {
        Fail("no shared memory for the window's picture");
    }
    std::memset(pixels, 0x80, Size);
    munmap(pixels, Size);
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, Size);
    wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, Width, Height, Stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

using Clock = std::chrono::steady_clock;

// Handles the compositor's events until the condition holds; fails, naming what was awaited,
// when the deadline passes or the compositor goes away first.
void DispatchUntil(Launcher& launcher, const std::function<bool()>& done, Clock::duration limit,
                   const char* awaited) {
    const Clock::time_point deadline = Clock::now() + limit;
    while (!done()) {
        if (wl_display_dispatch_pending(launcher.Display) < 0 ||
            wl_display_flush(launcher.Display) < 0) {
            Fail(std::string("the compositor went away while waiting for ") + awaited);
        }
        if (done()) {
            return;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            Fail(std::string("timed out waiting for ") + awaited);
        }
        while (wl_display_prepare_read(launcher.Display) != 0) {
            wl_display_dispatch_pending(launcher.Display);
        }
        pollfd ready{wl_display_get_fd(launcher.Display), POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(left.count())) > 0) {
            wl_display_read_events(launcher.Display);
        } else {
            wl_display_cancel_read(launcher.Display);
        }
    }
}

// Keeps the window as long as the standard input is open, answering the compositor's pings.
void Hold(Launcher& launcher) {
    for (;;) {
        if (wl_display_dispatch_pending(launcher.Display) < 0 ||
            wl_display_flush(launcher.Display) < 0) {
            return;
        }
        while (wl_display_prepare_read(launcher.Display) != 0) {
            wl_display_dispatch_pending(launcher.Display);
        }
        pollfd ready[2] = {{wl_display_get_fd(launcher.Display), POLLIN, 0},
                           {STDIN_FILENO, POLLIN, 0}};
        if (poll(ready, 2, -1) < 0) {
            wl_display_cancel_read(launcher.Display);
            return;
        }
        if ((ready[0].revents & POLLIN) != 0) {
            wl_display_read_events(launcher.Display);
        } else {
            wl_display_cancel_read(launcher.Display);
        }
        if ((ready[0].revents & (POLLERR | POLLHUP)) != 0) {
            return;
        }
        if ((ready[1].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0) {
            char ignored[64];
            if (read(STDIN_FILENO, ignored, sizeof ignored) <= 0) {
                return;
            }
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const Clock::duration limit = std::chrono::seconds(seconds > 0 ? seconds : 10);
    Launcher launcher;
    launcher.Display = wl_display_connect(nullptr);
    if (launcher.Display == nullptr) {
        Fail("no Wayland display to connect to");
    }
    wl_registry* registry = wl_display_get_registry(launcher.Display);
    wl_registry_add_listener(registry, &RegistryListener, &launcher);
    wl_display_roundtrip(launcher.Display);
    if (launcher.Activation == nullptr) {
        Fail("the compositor offers no xdg_activation_v1");
    }
    if (launcher.Compositor == nullptr || launcher.Shm == nullptr || launcher.Shell == nullptr) {
        Fail("the compositor offers no wl_compositor, wl_shm or xdg_wm_base");
    }
    xdg_wm_base_add_listener(launcher.Shell, &ShellListener, &launcher);

    if (launcher.Seat != nullptr) {
        wl_seat_add_listener(launcher.Seat, &SeatListener, &launcher);
        DispatchUntil(
            launcher, [&] { return launcher.CapabilitiesKnown; }, limit, "the seat's capabilities");
    }
    const bool hasKeyboard = (launcher.Capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
    const bool hasPointer = (launcher.Capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
    if (hasKeyboard) {
        wl_keyboard_add_listener(wl_seat_get_keyboard(launcher.Seat), &KeyboardListener, &launcher);
    }
    if (hasPointer) {
        wl_pointer_add_listener(wl_seat_get_pointer(launcher.Seat), &PointerListener, &launcher);
    }

    launcher.Surface = wl_compositor_create_surface(launcher.Compositor);
    xdg_surface* window = xdg_wm_base_get_xdg_surface(launcher.Shell, launcher.Surface);
    xdg_surface_add_listener(window, &SurfaceListener, &launcher);
    xdg_toplevel* toplevel = xdg_surface_get_toplevel(window);
    xdg_toplevel_add_listener(toplevel, &ToplevelListener, &launcher);
    xdg_toplevel_set_title(toplevel, "launcher");
    wl_surface_commit(launcher.Surface);
    DispatchUntil(
        launcher, [&] { return launcher.Configured; }, limit,
        "the compositor to configure the window");
    wl_surface_attach(launcher.Surface, Picture(launcher.Shm), 0, 0);
    wl_surface_damage(launcher.Surface, 0, 0, Width, Height);
    wl_surface_commit(launcher.Surface);
    // A keyboard's focus is what a launcher has when the pupil starts something from it; a
    // pointer without a keyboard enters the window only when it lies under the pointer.
    if (hasKeyboard) {
        DispatchUntil(
            launcher, [&] { return launcher.KeyboardEntered; }, limit,
            "the keyboard to enter the window");
    } else if (hasPointer) {
        DispatchUntil(
            launcher, [&] { return launcher.PointerEntered; }, limit,
            "the pointer to enter the window");
    } else {
        wl_display_roundtrip(launcher.Display);
    }

    xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(launcher.Activation);
    xdg_activation_token_v1_add_listener(request, &TokenListener, &launcher);
    xdg_activation_token_v1_set_app_id(request, LaunchedAppId);
    xdg_activation_token_v1_set_surface(request, launcher.Surface);
    if (launcher.Serial && launcher.Seat != nullptr) {
        xdg_activation_token_v1_set_serial(request, *launcher.Serial, launcher.Seat);
    }
    xdg_activation_token_v1_commit(request);
    DispatchUntil(
        launcher, [&] { return launcher.Token.has_value(); }, limit, "an activation token");
    std::printf("%s\n", launcher.Token->c_str());
    std::fflush(stdout);

    Hold(launcher);
    wl_display_disconnect(launcher.Display);
    return 0;
}
