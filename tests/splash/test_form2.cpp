#include "app/start_up.h"
#include "main_window/widgets/main_frm.h"
#include "main_window_fixture.h"
#include "message_box_guard.h"
#include "splash/widgets/form2.h"
#include "splash/widgets/image_control.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using main_window::MainFrm;
using splash::Form2;

namespace {

// The windows of one kind that stand now.
template <typename Window> QList<Window *> windowsOf()
{
    QList<Window *> found;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget))
            found << window;
    }
    return found;
}

QList<MainFrm *> mainWindows()
{
    return windowsOf<MainFrm>();
}

QList<Form2 *> splashWindows()
{
    return windowsOf<Form2>();
}

// Runs the event loop as the program does: true when the program ends (the loop quits) within ten
// seconds.
bool programEndsInTime()
{
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        QCoreApplication::quit();
    });
    watchdog.start(10000);
    QCoreApplication::exec();
    return !timedOut;
}

void destroyDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Notes whether the splash window was still on show when the main window's start-up first did
// anything (its constructor's first event).
class StartUpWatch : public QObject
{
public:
    explicit StartUpWatch(QWidget *splash) : m_splash(splash) { qApp->installEventFilter(this); }
    ~StartUpWatch() override { qApp->removeEventFilter(this); }

    bool sawStartUp() const { return m_sawStartUp; }
    bool splashVisibleAtStartUp() const { return m_splashVisible; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_sawStartUp && qobject_cast<MainFrm *>(watched)) {
            m_sawStartUp = true;
            m_splashVisible = m_splash && m_splash->isVisible();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_splash;
    bool m_sawStartUp = false;
    bool m_splashVisible = false;
};

// The window's client pixels: 7380 x 5010 twips at 15 twips a pixel.
constexpr QSize SplashSize(492, 334);

} // namespace

class TestForm2 : public GuardedTest
{
    Q_OBJECT

private:
    Form2 *showSplash()
    {
        // Wired to the main window as the program's start-up wires it.
        Form2 *splash =
            app::showSplash(MainWindowFixture::environment(QDate(2009, 1, 1), m_folder.path()));
        if (!QTest::qWaitForWindowExposed(splash))
            qFatal("the splash window was never exposed");
        return splash;
    }

    QTemporaryDir m_folder;

private slots:
    void initTestCase() { QVERIFY(m_folder.isValid()); }

    void cleanup()
    {
        for (MainFrm *window : mainWindows())
            window->close();
        for (Form2 *window : splashWindows())
            delete window;
        destroyDeferred();
        GuardedTest::cleanup();
    }

    void windowLooks()
    {
        Form2 *splash = showSplash();
        QCOMPARE(splash->windowType(), Qt::SplashScreen); // no taskbar button, no title bar
        QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(splash->windowTitle(), u"Form2"_qs);
        QCOMPARE(splash->size(), SplashSize);
        QCOMPARE(splash->frameGeometry().size(), SplashSize);
        QCOMPARE(splash->minimumSize(), SplashSize); // it cannot be resized
        QCOMPARE(splash->maximumSize(), SplashSize);

        const QRect screen = splash->screen()->geometry();
        const QPoint centred((screen.width() - SplashSize.width()) / 2,
                             (screen.height() - SplashSize.height()) / 2);
        QVERIFY2((splash->pos() - centred).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("at %1,%2").arg(splash->x()).arg(splash->y())));

        const QList<QSize> iconSizes = splash->windowIcon().availableSizes();
        for (int size : {16, 32, 48})
            QVERIFY(iconSizes.contains(QSize(size, size)));
    }

    // Places in pixels, and the stacking order: each control lies above those after it.
    void controlsAndStacking()
    {
        Form2 *splash = showSplash();
        const splash::Form2Controls &ui = splash->controls();
        QCOMPARE(ui.Label4->geometry(), QRect(320, 160, 105, 25));
        QCOMPARE(ui.Label3->pos(), QPoint(384, 24));
        QCOMPARE(ui.Label3->size(), ui.Label3->sizeHint()); // sized to its text
        QCOMPARE(ui.Label2->geometry(), QRect(24, 280, 441, 25));
        QCOMPARE(ui.Label1->geometry(), QRect(256, 240, 193, 41));
        QCOMPARE(ui.Image2->geometry(), QRect(16, 16, 73, 47));
        QCOMPARE(ui.Image1->geometry(), QRect(0, 0, 492, 332));

        QList<QWidget *> bottomFirst;
        for (QObject *child : splash->children()) {
            if (child->isWidgetType())
                bottomFirst << static_cast<QWidget *>(child);
        }
        const QList<QWidget *> expected{ui.Image1, ui.Image2, ui.Label1,
                                        ui.Label2, ui.Label3, ui.Label4};
        QCOMPARE(bottomFirst, expected);

        QCOMPARE(ui.Label1->text(), u"Version 3.0"_qs);
        // "MS Sans Serif" where it is installed, else a face that is (see test_splash_fits).
        QCOMPARE(ui.Label1->font().pointSize(), 24);
        QVERIFY(ui.Label1->font().bold());
        QCOMPARE(ui.Label2->font().pointSize(), 12);
        QVERIFY(!ui.Label2->font().bold());
        for (QLabel *label : {ui.Label2, ui.Label3, ui.Label4})
            QVERIFY(!label->text().isEmpty());
        QCOMPARE(ui.Image1->picture().size(), QSize(467, 334));
        QCOMPARE(ui.Image2->picture().size(), QSize(386, 247));
    }

    // The background picture at its own size shows only in the strip below the title picture;
    // the opaque credit line covers the picture in the window colours, the transparent version
    // line lets it show through.
    void whatTheWindowShows()
    {
        Form2 *splash = showSplash();
        const QImage shot = splash->grab().toImage();
        QCOMPARE(shot.size(), SplashSize);
        const QImage background(u":/images/background.bmp"_qs);
        for (int x : {0, 100, 300, 466})
            QCOMPARE(shot.pixel(x, 333), background.pixel(x, 333));
        const QColor windowColour = QApplication::palette().color(QPalette::Window);
        QCOMPARE(shot.pixelColor(480, 333), windowColour);  // past the picture's own width
        QCOMPARE(shot.pixelColor(462, 302), windowColour);  // the opaque label's corner
        QVERIFY(shot.pixelColor(447, 279) != windowColour); // the version line's empty corner
    }

    void clicksThatDoNothing_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<Qt::MouseButton>("button");
        const Qt::MouseButton left = Qt::LeftButton;
        QTest::newRow("translation credit") << QPoint(340, 166) << left;
        QTest::newRow("translation credit, empty corner") << QPoint(424, 184) << left;
        QTest::newRow("dedication") << QPoint(390, 30) << left;
        QTest::newRow("programmer credit") << QPoint(100, 290) << left;
        QTest::newRow("programmer credit, empty end") << QPoint(462, 302) << left;
        QTest::newRow("version line") << QPoint(300, 255) << left;
        QTest::newRow("version line, empty corner") << QPoint(448, 280) << left;
        QTest::newRow("logo") << QPoint(52, 39) << left;
        QTest::newRow("logo, corner") << QPoint(16, 16) << left;
        QTest::newRow("bottom strip") << QPoint(100, 333) << left;
        QTest::newRow("bottom strip, left end") << QPoint(0, 332) << left;
        QTest::newRow("bottom strip, past the background") << QPoint(480, 333) << left;
        QTest::newRow("picture, right button") << QPoint(250, 100) << Qt::RightButton;
        QTest::newRow("picture, middle button") << QPoint(250, 100) << Qt::MiddleButton;
    }

    void clicksThatDoNothing()
    {
        QFETCH(QPoint, at);
        QFETCH(Qt::MouseButton, button);
        QPointer<Form2> splash = showSplash();
        QTest::mouseClick(splash->windowHandle(), button, {}, at);
        QTest::mouseDClick(splash->windowHandle(), button, {}, at);
        destroyDeferred();
        QVERIFY(splash);
        QVERIFY(splash->isVisible());
        QVERIFY(mainWindows().isEmpty());
    }

    void keysDoNothing()
    {
        QPointer<Form2> splash = showSplash();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_A})
            QTest::keyClick(splash->windowHandle(), key);
        QTest::keyClick(splash->windowHandle(), Qt::Key_F4, Qt::AltModifier);
        destroyDeferred();
        QVERIFY(splash && splash->isVisible());
        QVERIFY(mainWindows().isEmpty());
    }

    void pressingOnThePictureAndReleasingElsewhereDoesNothing()
    {
        QPointer<Form2> splash = showSplash();
        QTest::mousePress(splash->windowHandle(), Qt::LeftButton, {}, QPoint(250, 100));
        QTest::mouseRelease(splash->windowHandle(), Qt::LeftButton, {}, QPoint(250, 333));
        destroyDeferred();
        QVERIFY(splash && splash->isVisible());
        QVERIFY(mainWindows().isEmpty());
    }

    void clickOnThePictureOpensTheMainWindow_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("middle") << QPoint(250, 100);
        QTest::newRow("top left corner") << QPoint(2, 2);
        QTest::newRow("between logo and dedication") << QPoint(200, 30);
        QTest::newRow("left of the programmer credit") << QPoint(10, 292);
        QTest::newRow("right of the programmer credit") << QPoint(470, 292);
        QTest::newRow("just above the programmer credit") << QPoint(100, 279);
        QTest::newRow("bottom right of the picture") << QPoint(491, 331);
    }

    void clickOnThePictureOpensTheMainWindow()
    {
        QFETCH(QPoint, at);
        QPointer<Form2> splash = showSplash();
        QWindow *window = splash->windowHandle();
        StartUpWatch watch(splash);
        QTest::mouseClick(window, Qt::LeftButton, {}, at);

        // The splash window was gone before the main window's start-up began.
        QVERIFY(watch.sawStartUp());
        QVERIFY(!watch.splashVisibleAtStartUp());
        QVERIFY(!splash || !splash->isVisible());
        destroyDeferred();
        QVERIFY(!splash);

        const QList<MainFrm *> windows = mainWindows();
        QCOMPARE(windows.size(), 1);
        MainFrm *main = windows.front();
        QVERIFY(main->isVisible());
        QVERIFY(main->isWindow());
        QCOMPARE(main->parentWidget(), nullptr); // no owner
        QCOMPARE(main->windowModality(), Qt::NonModal);
        QVERIFY(main->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(main->windowTitle(), u"Velmora Vosmaren Version 3.0"_qs);

        QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    }

    // With the event loop running as in the program: the switch from the splash window to the
    // main window does not end the program, closing the main window then does.
    void programRunsOnThroughTheSwitch()
    {
        QPointer<Form2> splash = showSplash();
        QWindow *window = splash->windowHandle();
        bool mainShownAfterSwitch = false;
        QTimer::singleShot(
            0, [window] { QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(250, 100)); });
        QTimer::singleShot(300, [&mainShownAfterSwitch] {
            const QList<MainFrm *> windows = mainWindows();
            mainShownAfterSwitch = windows.size() == 1 && windows.front()->isVisible();
            for (MainFrm *main : windows)
                main->close();
        });
        QVERIFY(programEndsInTime());
        QVERIFY(mainShownAfterSwitch);
        QVERIFY(!splash);
        destroyDeferred();
        QVERIFY(mainWindows().isEmpty());
    }

    // Closed any other way, the splash window opens nothing, and with it the program ends.
    void closingTheSplashWindowEndsTheProgram()
    {
        QPointer<Form2> splash = showSplash();
        QTimer::singleShot(0, splash, [splash] { splash->close(); });
        QVERIFY(programEndsInTime());
        destroyDeferred();
        QVERIFY(!splash); // destroyed, as unloading does
        QVERIFY(mainWindows().isEmpty());
    }
};

QTEST_MAIN(TestForm2)
#include "test_form2.moc"
