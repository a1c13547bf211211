# Copyright (C) 2026 The Vedoznay authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a full desktop session runs beside its window manager, for the checks to start on a
display of their own: a settings daemon serving a theme and the screen's resolution, as GNOME's,
MATE's and Xfce's do, and an input method, as im-config sets one up. Each start waits, with a
deadline, until the service is seen serving, and returns what the session gives its programs in
their environment."""

import shutil
import subprocess
from pathlib import Path

from x11_windows import Display
from xsession import Failure, Skip, wait_for

# The theme a dark desktop serves, and the toolkit's platform theme that reads it from the
# settings daemon, as the desktops' sessions set it.
DARK_THEME = "Adwaita-dark"


def set_resolution(display, dpi):
    """Merges Xft.dpi into the display's resources, as xrdb -merge does and a desktop's settings
    daemon does for X clients, and reads it back."""
    resources = display.property(None, "RESOURCE_MANAGER") or ""
    lines = [line for line in resources.splitlines() if not line.startswith("Xft.dpi:")]
    text = "\n".join(lines + [f"Xft.dpi:\t{dpi}"]) + "\n"
    display.root.change_property(display.atom("RESOURCE_MANAGER"), display.atom("STRING"), 8,
                                 text.encode())
    display.connection.sync()
    held = display.property(None, "RESOURCE_MANAGER") or ""
    if f"Xft.dpi:\t{dpi}" not in held.splitlines():
        raise Failure(f"the display does not hold Xft.dpi {dpi}: {held!r}")


def start_settings_daemon(processes, env, folder, theme=DARK_THEME, dpi=96):
    """Starts xsettingsd on env's display serving the GTK theme and the resolution, and sets the
    resolution in the display's resources too; returns what the session adds to its programs'
    environment: Qt's GTK platform theme, which takes its palette from the theme."""
    if shutil.which("xsettingsd") is None:
        raise Skip("xsettingsd is not installed")
    config = Path(folder) / "xsettingsd.conf"
    config.write_text(f'Net/ThemeName "{theme}"\nXft/DPI {dpi * 1024}\nXft/Antialias 1\n'
                      'Gtk/FontName "Sans 10"\n')
    daemon = processes.start("xsettingsd", ["xsettingsd", "-c", str(config)], env)
    display = Display(env["DISPLAY"])
    try:
        selection = display.atom(f"_XSETTINGS_S{display.connection.get_default_screen()}")
        wait_for("the settings daemon to own the display's settings",
                 lambda: display.connection.get_selection_owner(selection) != 0,
                 seen=lambda: processes.log_tail(daemon), alive=(daemon,))
        set_resolution(display, dpi)
    finally:
        display.close()
    return {"QT_QPA_PLATFORMTHEME": "gtk3"}


def start_input_method(processes, env, folder):
    """Starts ibus's daemon for the session, with no panel of its own, and waits until it takes
    clients; returns the environment im-config gives a session's programs for it."""
    if shutil.which("ibus-daemon") is None or shutil.which("ibus") is None:
        raise Skip("ibus is not installed")
    # ibus tells its clients where it listens in a file under the user's configuration, named
    # for the display: the check's own, so that no other session's or check's is read.
    session = {"XDG_CONFIG_HOME": str(Path(folder) / "ibus-config"),
               "XDG_CACHE_HOME": str(Path(folder) / "ibus-cache")}
    env = dict(env, **session)
    daemon = processes.start("ibus-daemon", ["ibus-daemon", "--xim", "--panel", "disable",
                                             "--replace", "--single"], env)

    def answers():
        asked = subprocess.run(["ibus", "list-engine"], env=env, capture_output=True, text=True,
                               timeout=10, check=False)
        return asked.returncode == 0 and asked.stdout.strip() != ""

    wait_for("ibus to take clients", answers, seen=lambda: processes.log_tail(daemon),
             alive=(daemon,))
    return dict(session, QT_IM_MODULE="ibus", GTK_IM_MODULE="ibus", XMODIFIERS="@im=ibus")
