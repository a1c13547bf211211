#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace ui::pictures {

// The built-in pictures, as SVG resources.
inline const QString kSplash = QStringLiteral(":/pictures/splash.svg");
inline const QString kComputer = QStringLiteral(":/pictures/computer.svg");
inline const QString kIcon = QStringLiteral(":/pictures/icon.svg");

inline constexpr int kIconSize = 48;

// Renders an SVG resource at its own size onto a transparent image.
[[nodiscard]] QImage render(const QString& resource);

// The program's 48 x 48 icon, reduced to a palette of at most 256 colours.
[[nodiscard]] QImage iconImage();
[[nodiscard]] QIcon windowIcon();

}  // namespace ui::pictures
