#include "toolkit/widgets/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

namespace {

// A style that, like some desktops' styles, puts its standard icons on a button box's buttons.
class IconButtonsStyle : public QProxyStyle
{
public:
    IconButtonsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

} // namespace

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(new IconButtonsStyle); }

    // The box the program shows: its caption, the text, no icon, one OK button with no icon.
    void okButtonShowsItsCaptionAlone()
    {
        // Such a style does put its icon on a plain box's OK button.
        QMessageBox plain(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Ok);
        QVERIFY(!plain.button(QMessageBox::Ok)->icon().isNull());

        const auto box = toolkit::makeMessageBox(QStringLiteral("No entery allowed"));
        QCOMPARE(box->windowTitle(), toolkit::AppTitle);
        QCOMPARE(box->text(), u"No entery allowed"_qs);
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QCOMPARE(box->buttons().size(), 1);
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        QVERIFY(ok);
        QVERIFY(ok->icon().isNull());
        QVERIFY(!ok->text().isEmpty());
        // Also once shown, when the box has been laid out for the screen.
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QVERIFY(box->button(QMessageBox::Ok)->icon().isNull());
        // Wide enough for its caption with room for a title bar's icon and buttons beside it.
        const QFontMetrics metrics(box->font());
        QVERIFY2(box->width() >= 2 * metrics.horizontalAdvance(toolkit::AppTitle),
                 qPrintable(QString::number(box->width())));
        box->close();
    }
};

QTEST_MAIN(TestMessageBox)
#include "test_message_box.moc"
