#include <QApplication>
#include <QSet>
#include <QTest>

#include "application_setup.h"
#include "form1.h"
#include "pictures.h"
#include "scripted_random.h"

namespace {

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

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::setUpApplication(); }

    void pictures_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<double>("leastTransparent");
        QTest::addColumn<double>("mostTransparent");
        // The splash stands on its box's green with about half of it surround.
        QTest::newRow("splash") << ui::pictures::kSplash << QSize(500, 233) << 0.35 << 0.65;
        QTest::newRow("computer") << ui::pictures::kComputer << QSize(99, 54) << 0.1 << 0.7;
        QTest::newRow("icon") << ui::pictures::kIcon << QSize(48, 48) << 0.05 << 0.6;
    }

    void pictures() {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        QFETCH(double, leastTransparent);
        QFETCH(double, mostTransparent);
        const QImage image = ui::pictures::render(resource);
        QCOMPARE(image.size(), size);
        QVERIFY(cornersTransparent(image));
        const Census seen = census(image);
        QVERIFY2(
            seen.transparentShare >= leastTransparent && seen.transparentShare <= mostTransparent,
            qPrintable(QString::number(seen.transparentShare)));
        // Drawn content: more than a couple of flat colours.
        QVERIFY2(seen.colours > 8, qPrintable(QString::number(seen.colours)));
    }

    void iconKeepsToAPaletteOf256() {
        const QImage icon = ui::pictures::iconImage();
        QCOMPARE(icon.size(), QSize(48, 48));
        QCOMPARE(icon.format(), QImage::Format_Indexed8);
        QVERIFY(icon.colorCount() <= 256);
        QVERIFY(cornersTransparent(icon));
        // And what the window shows as its icon.
        testing_support::ScriptedRandom random({0.5});
        ui::Form1 form(random);
        const QImage shown = form.windowIcon().pixmap(48, 48).toImage();
        QCOMPARE(shown.size(), QSize(48, 48));
        QVERIFY(census(shown).colours <= 256);
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 icon.convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>({QSize(48, 48)}));
    }

    void pictureBoxShowsTheSplashUnscaledAtItsCorner() {
        testing_support::ScriptedRandom random({0.5});
        ui::Form1 form(random);
        form.show();
        const QImage box = form.control(quiz::Control::Picture1)->grab().toImage();
        const QImage splash =
            ui::pictures::render(ui::pictures::kSplash).convertToFormat(QImage::Format_ARGB32);
        const QColor green(192, 255, 192);
        int compared = 0;
        for (int y = 0; y < splash.height(); y += 3) {
            for (int x = 0; x < splash.width(); x += 3) {
                const int alpha = qAlpha(splash.pixel(x, y));
                if (alpha == 0) {
                    QCOMPARE(box.pixelColor(x, y), green);
                } else if (alpha == 255) {
                    QCOMPARE(box.pixel(x, y), splash.pixel(x, y));
                    ++compared;
                }
            }
        }
        QVERIFY(compared > 1000);
        // Beyond the picture, the box's own colour.
        QCOMPARE(box.pixelColor(540, 240), green);
    }

    void imageStretchesOverTheWindowBackground() {
        testing_support::ScriptedRandom random({0.5});
        ui::Form1 form(random);
        form.show();
        const QImage window = form.grab().toImage();
        const QRect image = form.control(quiz::Control::Image1)->geometry();
        QCOMPARE(window.pixelColor(image.topLeft()), QColor(192, 192, 255));
        QCOMPARE(window.pixelColor(image.bottomRight()), QColor(192, 192, 255));
        // Stretched: the drawing reaches near all four edges of the 97 x 49 box.
        const auto drawn = [&](int x, int y) {
            return window.pixelColor(image.x() + x, image.y() + y) != QColor(192, 192, 255);
        };
        QVERIFY(drawn(image.width() / 2 - 10, image.height() / 2));
        QVERIFY(drawn(image.width() - 10, image.height() / 2));
        QVERIFY(drawn(image.width() / 4, image.height() - 3));
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
