#include "message_box_guard.h"
#include "splash/widgets/form2.h"
#include "splash/widgets/image_control.h"
#include "text_fit.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

using splash::Form2;

namespace {

std::unique_ptr<Form2> shownSplash()
{
    auto splash = std::make_unique<Form2>();
    splash->setAttribute(Qt::WA_DeleteOnClose, false);
    splash->show();
    if (!QTest::qWaitForWindowExposed(splash.get()))
        qWarning("the splash window was not exposed");
    return splash;
}

// The device rows of `part` (a rectangle of the window) that hold any ink of `label`: pixels that
// differ between the window with the label and the window without it.
QList<int> inkRowsOf(Form2 &splash, QLabel *label, QRect part)
{
    const QImage with = splash.grab(part).toImage();
    label->hide();
    const QImage without = splash.grab(part).toImage();
    label->show();
    QList<int> rows;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

} // namespace

class TestSplashFits : public GuardedTest
{
    Q_OBJECT

private slots:
    // Run first, before anything else in this process reads a picture: the splash window's
    // pictures bring in the plugins of their own formats (JPEG for the logo, ICO for the icon;
    // Qt reads bitmaps itself) and no other.
    void picturesLoadOnlyTheirOwnPlugins()
    {
        const auto splash = shownSplash();
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            QSKIP("this system does not show a process its own mappings");
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("imageformats/libqjpeg.so"));
        QVERIFY(mapped.contains("imageformats/libqico.so"));
        for (const char *other : {"libqgif.so", "libqsvg.so", "libqtiff.so", "libqwebp.so"})
            QVERIFY2(!mapped.contains(other), other);
    }

    void fontsAreInstalledFaces()
    {
        const auto splash = shownSplash();
        const splash::Form2Controls &ui = splash->controls();
        QCOMPARE(QFontInfo(splash->font()).family(), splash->font().family());
        struct Wish
        {
            const QLabel *label;
            qreal points;
            bool bold;
        };
        for (const Wish &wish : {Wish{ui.Label1, 24, true}, Wish{ui.Label2, 12, false}}) {
            const QFont font = wish.label->font();
            QVERIFY2(QFontDatabase::families().contains(font.family()), qPrintable(font.family()));
            QCOMPARE(QFontInfo(font).family(), font.family());
            QCOMPARE(font.pointSizeF(), wish.points);
            QCOMPARE(font.bold(), wish.bold);
        }
    }

    void textsFitTheirBoxes()
    {
        const auto splash = shownSplash();
        const splash::Form2Controls &ui = splash->controls();
        const QList<const QWidget *> autoSized{ui.Label3};
        QStringList failures = textsOutsideTheirBoxes(splash.get(), autoSized);
        // Every text lies over the title picture.
        failures << autoSizedCollisions(autoSized, {ui.Image1});
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
    }

    // The translator's two credit lines stand apart: at least one row free of ink between them,
    // and both inside the label.
    void translationCreditLinesDoNotTouch()
    {
        const auto splash = shownSplash();
        QLabel *label = splash->controls().Label4;
        QVERIFY(label->text().contains(u"<br>"));
        const QRect box = label->geometry();
        // The label's box and a margin of its height above and below it.
        const QRect part = box.adjusted(0, -box.height(), 0, box.height());
        const QList<int> rows = inkRowsOf(*splash, label, part);
        QVERIFY(!rows.isEmpty());
        const int ratio = int(splash->devicePixelRatio());
        QVERIFY2(rows.front() >= box.height() * ratio && rows.back() < 2 * box.height() * ratio,
                 qPrintable(QStringLiteral("ink from device row %1 to %2 of the label's %3")
                                .arg(rows.front() - box.height() * ratio)
                                .arg(rows.back() - box.height() * ratio)
                                .arg(box.height() * ratio)));
        int gaps = 0;
        for (qsizetype i = 1; i < rows.size(); ++i)
            gaps += rows[i] > rows[i - 1] + 1;
        QCOMPARE(gaps, 1);
    }
};

QTEST_MAIN(TestSplashFits)
#include "test_splash_fits.moc"
