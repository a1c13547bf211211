// Copyright (C) 2026 The Vedoznay authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "pictures/images.h"
#include "pictures/svg_sources.h"
#include "tests/support/scripted_random.h"
#include "ui/application_setup.h"
#include "ui/form1.h"

namespace {

using pictures::Picture;

const QColor kBoxGreen(192, 255, 192);
const QColor kWindowLilac(192, 192, 255);

struct Census {
    double transparentShare = 0;
    int colours = 0;
};

Census census(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    qsizetype transparent = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            colours.insert(pixel);
            transparent += qAlpha(pixel) == 0 ? 1 : 0;
        }
    }
    return {static_cast<double>(transparent) / (image.width() * image.height()),
            static_cast<int>(colours.size())};
}

bool cornersTransparent(const QImage& image) {
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    return qAlpha(image.pixel(0, 0)) == 0 && qAlpha(image.pixel(right, 0)) == 0 &&
           qAlpha(image.pixel(0, bottom)) == 0 && qAlpha(image.pixel(right, bottom)) == 0;
}

// The picture drawn afresh from its SVG source as a window draws a vector picture on a display
// of `scale` device pixels to a logical one: through the painter's scaling.
QImage freshRender(Picture picture, int scale) {
    const QSize shown = pictures::shownSize(picture);
    QImage image(shown * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(pictures::svgResource(picture));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), shown));
    return image;
}

int channelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// The largest difference in any channel of any pixel, premultiplied; both the same size.
int largestDifference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            largest = std::max(largest, channelDifference(left.pixel(x, y), right.pixel(x, y)));
        }
    }
    return largest;
}

// A picture's pixels as they should look laid over an opaque colour.
QImage laidOver(const QImage& picture, const QColor& background) {
    QImage result(picture.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(background);
    QPainter painter(&result);
    painter.drawImage(0, 0, picture);
    return result;
}

void addEveryPictureAtBothScales() {
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<int>("scale");
    QTest::addColumn<double>("leastTransparent");
    QTest::addColumn<double>("mostTransparent");
    for (const int scale : {1, 2}) {
        // The splash stands on its box's green with about half of it surround.
        QTest::addRow("splash at %d", scale) << Picture::Splash << scale << 0.35 << 0.65;
        QTest::addRow("computer at %d", scale) << Picture::Computer << scale << 0.1 << 0.7;
        QTest::addRow("icon at %d", scale) << Picture::Icon << scale << 0.05 << 0.6;
    }
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::setUpApplication(); }

    void compiledPixelsEqualAFreshRender_data() { addEveryPictureAtBothScales(); }

    void compiledPixelsEqualAFreshRender() {
        QFETCH(Picture, picture);
        QFETCH(int, scale);
        const QImage compiled = pictures::pixels(picture, scale);
        QCOMPARE(compiled.format(), QImage::Format_ARGB32_Premultiplied);
        // Shown from the program's data itself, not from a copy made per call.
        QCOMPARE(compiled.constBits(), pictures::pixels(picture, scale).constBits());
        QImage fresh = freshRender(picture, scale);
        if (picture == Picture::Icon) {
            fresh = fresh.convertToFormat(QImage::Format_ARGB32)
                        .convertToFormat(QImage::Format_Indexed8,
                                         Qt::ThresholdDither | Qt::ThresholdAlphaDither);
        }
        QCOMPARE(compiled.size(), pictures::shownSize(picture) * scale);
        QCOMPARE(compiled.size(), fresh.size());
        const int difference = largestDifference(compiled, fresh);
        QVERIFY2(difference <= 1, qPrintable(QString::number(difference)));
    }

    void picturesKeepTheirDesign_data() { addEveryPictureAtBothScales(); }

    void picturesKeepTheirDesign() {
        QFETCH(Picture, picture);
        QFETCH(int, scale);
        QFETCH(double, leastTransparent);
        QFETCH(double, mostTransparent);
        const QImage image = pictures::pixels(picture, scale);
        QVERIFY(cornersTransparent(image));
        const Census seen = census(image);
        QVERIFY2(
            seen.transparentShare >= leastTransparent && seen.transparentShare <= mostTransparent,
            qPrintable(QString::number(seen.transparentShare)));
        // Drawn content: more than a couple of flat colours.
        QVERIFY2(seen.colours > 8, qPrintable(QString::number(seen.colours)));
    }

    void iconKeepsToAPaletteOf256() {
        for (const int scale : {1, 2}) {
            const QImage icon = pictures::pixels(Picture::Icon, scale);
            QCOMPARE(icon.size(), QSize(48, 48) * scale);
            QVERIFY(census(icon).colours <= 256);
        }
        // The window's icon is those two, as they are.
        QCOMPARE(QApplication::windowIcon().availableSizes(),
                 QList<QSize>({QSize(48, 48), QSize(96, 96)}));
        testing_support::ScriptedRandom random({0.5});
        const ui::Form1 form(random);
        for (const int size : {48, 96}) {
            const QImage shown = form.windowIcon().pixmap(QSize(size, size), 1.0).toImage();
            QCOMPARE(
                shown.convertToFormat(QImage::Format_ARGB32),
                pictures::pixels(Picture::Icon, size / 48).convertToFormat(QImage::Format_ARGB32));
        }
    }

    // Run at the display's scale: the suite runs once at 1 and once at 2.
    void pictureBoxShowsTheSplashUnscaledAtItsCorner() {
        testing_support::ScriptedRandom random({0.5});
        ui::Form1 form(random);
        form.show();
        const int scale = qRound(form.devicePixelRatioF());
        const QImage box = form.control(quiz::Control::Picture1)->grab().toImage();
        const QImage splash = pictures::pixels(Picture::Splash, scale);
        const int difference =
            largestDifference(box.copy(splash.rect()), laidOver(splash, kBoxGreen));
        QVERIFY2(difference <= 1, qPrintable(QString::number(difference)));
        // Beyond the picture, the box's own colour.
        QCOMPARE(box.pixelColor(QPoint(540, 240) * scale), kBoxGreen);
    }

    void imageStretchesOverTheWindowBackground() {
        testing_support::ScriptedRandom random({0.5});
        ui::Form1 form(random);
        form.show();
        const int scale = qRound(form.devicePixelRatioF());
        const QImage window = form.grab().toImage();
        const QRect place = form.control(quiz::Control::Image1)->geometry();
        const QImage computer = pictures::pixels(Picture::Computer, scale);
        QCOMPARE(computer.size(), place.size() * scale);
        const QImage shown = window.copy(QRect(place.topLeft() * scale, computer.size()));
        const int difference = largestDifference(shown, laidOver(computer, kWindowLilac));
        QVERIFY2(difference <= 1, qPrintable(QString::number(difference)));
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
