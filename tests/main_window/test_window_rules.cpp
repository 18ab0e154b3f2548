/*
 * Checks the window rules for centring, panel toggling and outer width as plain calls on values,
 * with no window built, so a run without a GUI is enough. Each test slot runs once for each row
 * its _data partner builds, fetching the columns by name. Lengths are in twips, and 15 twips make
 * a pixel.
 */
#include "main_window/rules/center_form.h"
#include "main_window/rules/panel_state.h"

#include <QTest>

using namespace main_window;

Q_DECLARE_METATYPE(main_window::Panel)

class TestWindowRules : public QObject
{
    Q_OBJECT

private slots:
    void centring_data();
    void centring();
    void panelTransitions_data();
    void panelTransitions();
    void narrowWidthUnderAnyFrame_data();
    void narrowWidthUnderAnyFrame();
};

void TestWindowRules::centring_data()
{
    QTest::addColumn<QSizeF>("window");
    QTest::addColumn<QSizeF>("screen");
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");

    // Left is (15360 - 8010) / 2 = 3675; top is (11520 - 8400) / 2 = 1560, less 161, which gives
    // 1399.
    QTest::newRow("161 twips above the middle")
        << QSizeF(8010, 8400) << QSizeF(15360, 11520) << 3675.f << 1399.f;
    // Negative edges are kept, not clamped to 0: (9600 - 11160) / 2 = -780 and (7200 - 8400) / 2 -
    // 161 = -761.
    QTest::newRow("wider than the screen")
        << QSizeF(11160, 8400) << QSizeF(9600, 7200) << -780.f << -761.f;
    QTest::newRow("an odd width gives half a twip")
        << QSizeF(8011, 8400) << QSizeF(15360, 11520) << 3674.5f << 1399.f;
}

void TestWindowRules::centring()
{
    QFETCH(QSizeF, window);
    QFETCH(QSizeF, screen);
    QFETCH(float, left);
    QFETCH(float, top);
    const WindowEdges edges = centredEdges(window, screen);
    QCOMPARE(edges.left, left);
    QCOMPARE(edges.top, top);
}

// The five reachable states, by their names: N, L, H, LH (list, then help), HL.
struct PanelView
{
    // The expectations below fill these fields by position, so two swapped bools would still
    // compile and test the wrong thing.
    const char *state;
    float panelState;
    bool listOpen, helpOpen;
    // With both panels open, the button of the one opened first is disabled, so panels close in
    // reverse order.
    bool listEnabled, helpEnabled;
    double width;
    // Does not follow listOpen: it is false in LH with the list open, and true in N once help has
    // closed.
    bool listFrameVisible;
};

void TestWindowRules::panelTransitions_data()
{
    QTest::addColumn<QString>("clicks"); // 'l' the list button, 'h' the help button
    QTest::addColumn<QString>("state");
    QTest::addColumn<float>("panelState");
    QTest::addColumn<bool>("listOpen");
    QTest::addColumn<bool>("helpOpen");
    QTest::addColumn<bool>("listEnabled");
    QTest::addColumn<bool>("helpEnabled");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("listFrameVisible");

    // The values must be streamed in the order the columns were added.
    const auto row = [](const char *name, const char *clicks, PanelView v) {
        QTest::newRow(name) << QString(clicks) << QString(v.state) << v.panelState << v.listOpen
                            << v.helpOpen << v.listEnabled << v.helpEnabled << v.width
                            << v.listFrameVisible;
    };
    const PanelView L{"L", OnePanel, true, false, true, true, WideWidth, true};
    const PanelView H{"H", OnePanel, false, true, true, true, WideWidth, false};
    const PanelView LH{"LH", BothPanels, true, true, false, true, WideWidth, false};
    const PanelView HL{"HL", BothPanels, true, true, true, false, WideWidth, true};
    // N comes in two forms that differ only in the list frame, depending on which panel closed
    // last.
    const PanelView NafterList{"N", NoPanel, false, false, true, true, NarrowWidth, false};
    const PanelView NafterHelp{"N", NoPanel, false, false, true, true, NarrowWidth, true};

    row("N to L", "l", L);
    row("N to H", "h", H);
    row("L to N", "ll", NafterList);
    row("L to LH", "lh", LH);
    row("H to HL", "hl", HL);
    row("H to N", "hh", NafterHelp);
    row("LH to L", "lhh", L);
    row("HL to H", "hll", H);
    // Passes through L, LH, L, N, H, N and ends in L.
    row("back and forth", "lhhlhhl", L);
    row("N again opens as from the start", "llh", H);
}

void TestWindowRules::panelTransitions()
{
    QFETCH(QString, clicks);
    QFETCH(float, panelState);
    QFETCH(bool, listOpen);
    QFETCH(bool, helpOpen);
    QFETCH(bool, listEnabled);
    QFETCH(bool, helpEnabled);
    QFETCH(double, width);
    QFETCH(bool, listFrameVisible);

    PanelControls c;
    c.outerWidth = 7995; // the width it opened with, whatever the frame
    // Each click works on the previous result. Only the final state is compared, so the
    // intermediate states need rows of their own.
    for (QChar click : clicks)
        c = togglePanel(click == u'l' ? Panel::List : Panel::Help, c);

    QCOMPARE(c.PanelState, panelState);
    QCOMPARE(c.listCaption, listOpen ? ListOpenText : ListClosedText);
    QCOMPARE(c.helpCaption, helpOpen ? HelpOpenText : HelpClosedText);
    QCOMPARE(c.listButtonEnabled, listEnabled);
    QCOMPARE(c.helpButtonEnabled, helpEnabled);
    QCOMPARE(c.outerWidth, width);
    QCOMPARE(c.listFrameVisible, listFrameVisible);
}

QTEST_GUILESS_MAIN(TestWindowRules)
#include "test_window_rules.moc"

void TestWindowRules::narrowWidthUnderAnyFrame_data()
{
    QTest::addColumn<double>("toggleWidth");
    QTest::addColumn<double>("frame"); // left and right together
    QTest::addColumn<double>("outer");

    // A frame of 4.5 pixels a side is what the narrow width allows for.
    QTest::newRow("narrow, thick frame") << NarrowWidth << 135.0 << 8010.0;
    // The narrow outer width is 7875 plus the frame, but at most 8010: here 7875 + 180 = 8055 is
    // held to 8010.
    QTest::newRow("narrow, thicker still") << NarrowWidth << 180.0 << 8010.0;
    QTest::newRow("narrow, openbox's 1 pixel") << NarrowWidth << 30.0 << 7905.0;
    QTest::newRow("narrow, no frame") << NarrowWidth << 0.0 << 7875.0;
    // The wide width is already the outer width, so the frame adds nothing.
    QTest::newRow("wide, thin frame") << WideWidth << 30.0 << 11160.0;
    QTest::newRow("wide, no frame") << WideWidth << 0.0 << 11160.0;
}

void TestWindowRules::narrowWidthUnderAnyFrame()
{
    QFETCH(double, toggleWidth);
    QFETCH(double, frame);
    QFETCH(double, outer);
    QCOMPARE(outerWidthFor(toggleWidth, frame), outer);
}
