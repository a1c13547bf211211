// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <optional>

class QWidget;

namespace desktop {

// The frame around a shown window as it shows, where the window manager states its extents:
// those, and the X border around the frame's window, which no extents count (fluxbox draws
// one) and Qt's frame geometry then leaves out. None where no extents are stated; Qt finds the
// frame itself then, border and all.
[[nodiscard]] std::optional<QMargins> statedFrame(const QWidget& window);

// Tells when the window manager states new frame extents for a window: it may do so after the
// window first shows, and again with a new theme.
class FrameWatcher : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit FrameWatcher(QWidget& window);
    ~FrameWatcher() override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void frameChanged();

private:
    QWidget& window_;
    unsigned int extentsAtom_ = 0;
};

}  // namespace desktop
