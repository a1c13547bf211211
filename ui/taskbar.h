#pragma once

class QWidget;

namespace ui {

// Asks the window manager to leave the window out of the taskbar. Call before the window is
// first shown. Does nothing where the platform has no such request.
void keepOffTaskbar(QWidget& window);

}  // namespace ui
