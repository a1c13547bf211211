// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace ui {

// A frame around the answer options: an opaque background in the palette's Window colour, an
// etched border whose top line runs through the middle of the caption, and the caption at the
// top left in the palette's WindowText colour. Children are placed by hand, not laid out.
//
// Not a QGroupBox: Qt makes a group box the label of every button in it, and Orca then speaks
// the caption again at every arrow key. A screen reader hears the caption as the grouping's
// name, once, as the focus enters it.
class FrameBox : public QWidget {
    Q_OBJECT
public:
    explicit FrameBox(QWidget* parent);

    [[nodiscard]] QString title() const { return title_; }
    void setTitle(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};

}  // namespace ui
