// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "desktop/session/launch_context.h"

class QWidget;

// The requests the window makes of the window system itself, where Qt has no call for them:
// X11's, in x11/, or none, in plain/, for a build without X11. CMake builds one of the two.
// Off X11 (Wayland, offscreen) each does nothing and says so where it answers.
namespace desktop::window_system {

// Asks to be left out of the taskbar (_NET_WM_STATE_SKIP_TASKBAR), as a window states its
// initial state before it is first mapped. Call before the window is first shown.
void keepOffTaskbar(QWidget& window);

// The frame around a shown window as it shows, read now. Where the window manager states its
// extents: those, and the X border around the frame's window, which no extents count (fluxbox
// draws one) and Qt's frame geometry then leaves out. Where it states none (twm): the frame's
// window itself, border and all, as the X server has it now; Qt's frame geometry keeps the
// margins it measured at the window's last move, which a busy window manager may not have
// framed yet. None for a window no window manager has framed, or off X11.
[[nodiscard]] std::optional<QMargins> shownFrame(const QWidget& window);

// Brings the window to the pupil's virtual desktop and to the front, and gives the keyboard to
// withKeyboard (the window, or the box open over it), in the launch's name: its time, or its id
// where the window manager knows the launch by it. False where the window is not on X11.
bool comeForward(QWidget& window, QWidget& withKeyboard, const LaunchContext& launch);

// Asks the window manager to give the window the keyboard back from the box that was open over
// it, as of the time of the pupil's key or click that closed the box. The toolkit's own ask,
// made while its keyboard is still on the box, sets the X focus itself; a window manager that
// gives the keyboard elsewhere as the box goes (openbox, to itself) may do that after it, and
// the keyboard is lost. The window manager hears this ask after the box's going, so after its
// own choice. False where no window manager takes such asks (none, twm), or off X11.
bool askForKeyboard(QWidget& window, QWidget& box, std::uint32_t time);

// The time of the window manager's last request to close a window: the pupil's click on the
// close box it draws, whose time its request (WM_DELETE_WINDOW) carries. Kept from its making
// for as long as it lives; none off X11, or before any such request.
class CloseRequestTime {
public:
    explicit CloseRequestTime(QWidget& window);
    ~CloseRequestTime();
    CloseRequestTime(const CloseRequestTime&) = delete;
    CloseRequestTime& operator=(const CloseRequestTime&) = delete;

    [[nodiscard]] std::optional<std::uint32_t> last() const;

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

// While a box is open over the window, gives the box back the keyboard that a click on the
// window has taken. The toolkit gives the window the X focus itself at such a click, the box
// being the window's transient, and hands it on to the box only by asking the window manager,
// which may not do it: kwin, having given the box the keyboard at that click already, takes the
// ask for one it has carried out and leaves the keyboard on the window. The box takes it back as
// the toolkit took it, by setting the X focus, at the server's time just after. openBox gives
// the box open over the window, or none. Made once for the window, before it is first shown;
// off X11 it does nothing.
class KeyboardKeptOnBox {
public:
    KeyboardKeptOnBox(QWidget& window, std::function<QWidget*()> openBox);
    ~KeyboardKeptOnBox();
    KeyboardKeptOnBox(const KeyboardKeptOnBox&) = delete;
    KeyboardKeptOnBox& operator=(const KeyboardKeptOnBox&) = delete;

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

// Asks the window manager to bring back a minimised window as EWMH has a pager do it, by
// activating it: fvwm, asked only to map it again, leaves it marked hidden.
void unminimise(QWidget& window);

// Asks again that the window be mapped, as its showing asked at first. A window manager that
// was taking over the screen as the window was shown may have held that ask back unanswered:
// openbox, while it starts, reads it into a queue of its own and then waits for the next event
// to come, which this ask is. Mapped already, the window is left as it is; a window manager
// that has the window already ignores the ask or shows it, as for any map. False where the
// window is not on X11.
bool askToBeMapped(QWidget& window);

// Whether the window is on a virtual desktop other than the one shown: some window managers
// (fvwm, fluxbox) report such a window as minimised, and it is not to be brought back.
[[nodiscard]] bool onAnotherDesktop(const QWidget& window);

// Tells the launcher's desktop that the launch of that startup id is over although this copy
// opens no window, so that its busy cursor and its "starting" entry end at once.
void endLaunch(const std::string& startupId);

}  // namespace desktop::window_system
