#include "main_window_fixture.h"
#include "message_box_guard.h"
#include "program_texts.h"

#include "chart/widgets/chart_area.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/selector_combo.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <optional>

using namespace main_window;
using namespace program_texts;

namespace {

QStringList birthRow(const MainFrmControls &ui)
{
    return {ui.Combo3->text(), ui.Combo2->text(), ui.Combo1->text()};
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// "홍길동" in code page 949.
const QByteArray HongGildong = QByteArray::fromHex("c8abb1e6b5bf");

// Chooses the item at `row` of the name selector from its drop-down list.
void chooseName(const MainFrmControls &ui, int row)
{
    ui.Combo11->showPopup();
    QAbstractItemView *view = ui.Combo11->view();
    QTRY_VERIFY(view->isVisible());
    // A long item reaches past the list's right edge: click its part in view.
    const QRect item = view->visualRect(ui.Combo11->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      item.intersected(view->viewport()->rect()).center());
    MainWindowFixture::settle();
}

void fillEntryRow(const MainFrmControls &ui, const QString &year, const QString &month,
                  const QString &day)
{
    ui.Combo10->setText(year);
    ui.Combo9->setText(month);
    ui.Combo8->setText(day);
}

} // namespace

class TestMainFrmList : public GuardedTest
{
    Q_OBJECT

    // Text2 with the focus and "Mi" typed into it; `textWhileBoxShows` takes its text as a box
    // shows.
    QLineEdit *nameBoxWithMi(MainWindowFixture &f, QString &textWhileBoxShows)
    {
        QLineEdit *name = f.ui().Text2;
        name->setFocus();
        QTest::keyClicks(name, "Mi");
        onShown([&textWhileBoxShows, name](const QString &) { textWhileBoxShows = name->text(); });
        return name;
    }

private slots:
    void noFileAtFirstStart();
    void firstEntryFillsTheBirthRow_data();
    void firstEntryFillsTheBirthRow();
    void choosingANameFillsTheBirthRow();
    void choosingANameRedrawsOnce();
    void repeatedNamesAreSteppedThrough();
    void addingAName();
    void addingNeedsADateFirst_data();
    void addingNeedsADateFirst();
    void blankNamesAreNotAdded();
    void longNamesAreKeptWhole();
    void pastedLineBreaksDoNotSplitAnEntry();
    void removingAName();
    void separatorIsRefusedWhenTyped();
    void separatorIsRefusedWhenCommitted_data();
    void separatorIsRefusedWhenCommitted();
    void koreanNamesRoundTrip();
    void unreadableFileIsNotOverwritten();
    void failedSaveIsTold();
    void nameAddedAndRemovedAgainLosesNothing();
    void savedOnceAtTheFirstClose();
};

void TestMainFrmList::noFileAtFirstStart()
{
    MainWindowFixture f;
    QCOMPARE(f.ui().List1->count(), 0);
    QCOMPARE(f.ui().Combo11->count(), 0);
    QCOMPARE(birthRow(f.ui()), (QStringList{"1981", "11", "7"}));
    f.close();
    QCOMPARE(fileBytes(f.dataFilePath()), QByteArray()); // created, zero bytes
}

void TestMainFrmList::firstEntryFillsTheBirthRow_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("names");
    const QStringList opening{"1981", "11", "7"}; // the birth row as the window opens
    QTest::newRow("a plain first entry")
        << QByteArray("Mother|7/11/1981\r\n") << opening << "Mother" << QStringList{"Mother"};
    QTest::newRow("leading zeros")
        << QByteArray("Mother|07/01/2000\r\n") << QStringList{"2000", "1", "7"} << "Mother"
        << QStringList{"Mother"};
    QTest::newRow("blank line skipped, no line end at the end")
        << QByteArray("A|1/2/2000\r\n\r\nB|3/4/1981") << QStringList{"2000", "2", "1"} << "A"
        << QStringList{"A", "B"};
    QTest::newRow("impossible first date") << QByteArray("Mother|31/2/2000\r\nB|3/4/1981\r\n")
                                           << opening << "" << QStringList{"Mother", "B"};
    QTest::newRow("nothing after the bar")
        << QByteArray("Mother|\r\n") << opening << "" << QStringList{"Mother"};
    QTest::newRow("no bar; later names unchanged")
        << QByteArray("Mother\r\nA|1/2/2000\r\n") << opening << "" << QStringList{"A"};
    QTest::newRow("a year beyond the selectors")
        << QByteArray("Old|7/11/1850\r\n") << QStringList{"1850", "11", "7"} << "Old"
        << QStringList{"Old"};
}

void TestMainFrmList::firstEntryFillsTheBirthRow()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, row);
    QFETCH(QString, name);
    QFETCH(QStringList, names);
    MainWindowFixture f(QDate(2009, 1, 1), file);
    QCOMPARE(birthRow(f.ui()), row);
    QCOMPARE(f.ui().Combo11->text(), name);
    QCOMPARE(itemsOf(f.ui().Combo11), names);
    QCOMPARE(f.window().chartState().ChartKind, chart::ChartKind::None);
    QVERIFY(f.ui().Picture1->record().strokes().empty());
}

void TestMainFrmList::choosingANameFillsTheBirthRow()
{
    MainWindowFixture f(QDate(2009, 1, 1), QByteArray("Mother|7/11/1981\r\nMother|1/2/2000\r\n"
                                                      "mother|3/3/1990\r\n|9/9/1999\r\n"
                                                      "Mina|31/2/2000\r\nMina|5/5/1955\r\n"
                                                      "Mina|30/2/2001\r\n"));
    const MainFrmControls &ui = f.ui();
    QCOMPARE(itemsOf(ui.Combo11),
             (QStringList{"Mother", "Mother", "mother", "", "Mina", "Mina", "Mina"}));
    chooseName(ui, 0); // either "Mother": the last valid one decides
    QCOMPARE(birthRow(ui), (QStringList{"2000", "2", "1"}));
    chooseName(ui, 2); // case counts
    QCOMPARE(birthRow(ui), (QStringList{"1990", "3", "3"}));
    chooseName(ui, 3); // an empty name is a name
    QCOMPARE(birthRow(ui), (QStringList{"1999", "9", "9"}));
    chooseName(ui, 6); // invalid dates are passed over
    QCOMPARE(birthRow(ui), (QStringList{"1955", "5", "5"}));
    // Typing a name without choosing changes nothing.
    ui.Combo11->setFocus();
    ui.Combo11->lineEdit()->clear();
    QTest::keyClicks(ui.Combo11->lineEdit(), "Mother");
    QTest::keyClick(ui.Combo11->lineEdit(), Qt::Key_Return);
    QCOMPARE(birthRow(ui), (QStringList{"1955", "5", "5"}));
}

void TestMainFrmList::choosingANameRedrawsOnce()
{
    // From 31 January 2001 to B's 29 February 2000 the birth row passes an impossible date when
    // its selectors are set one at a time: 29/2/2001 (day first) or 31/2/2000 (year first). A
    // draw in between would tell of it with a box.
    MainWindowFixture f(QDate(2009, 1, 1), QByteArray("A|31/1/2001\r\nB|29/2/2000\r\n"));
    const MainFrmControls &ui = f.ui();
    QCOMPARE(birthRow(ui), (QStringList{"2001", "1", "31"}));
    QTest::mouseClick(ui.cmdPrimaryCycles, Qt::LeftButton);
    // Each draw clears the chart area and draws every curve again, and each clearing and each
    // line moves the record's generation on: one draw by the chart button for the same rows
    // moves it as far as the choice did.
    const std::uint64_t beforeChoice = ui.Picture1->record().generation();
    ui.Combo11->setFocus();
    QTest::keyClick(ui.Combo11, Qt::Key_Down); // chooses B, the next name
    const std::uint64_t afterChoice = ui.Picture1->record().generation();
    QCOMPARE(takeShown(), QStringList());
    QCOMPARE(birthRow(ui), (QStringList{"2000", "2", "29"}));
    QCOMPARE(f.window().chartState().BirthDate, toolkit::dateValueOf(QDate(2000, 2, 29)));
    QCOMPARE(ui.Picture1->record().strokes().size(), std::size_t(6));
    QTest::mouseClick(ui.cmdPrimaryCycles, Qt::LeftButton);
    QCOMPARE(ui.Picture1->record().generation() - afterChoice, afterChoice - beforeChoice);

    // A name whose row is invalid: the birth row stays, the redraw still runs and tells, once.
    ui.Combo2->setText("2");
    ui.Combo1->setText("30");
    ui.List1->appendItem("C|31/2/2000");
    ui.Combo11->appendItem("C");
    chooseName(ui, 2);
    QCOMPARE(takeShown(), QStringList{NotValid});
    QCOMPARE(ui.Combo1->text(), QStringLiteral("30"));
}

void TestMainFrmList::repeatedNamesAreSteppedThrough()
{
    MainWindowFixture f(QDate(2009, 1, 1),
                        QByteArray("mother|1/2/2000\r\nMother|7/11/1981\r\nMother |3/3/2003\r\n"
                                   "X\r\n|5/5/1955\r\nMother|31/2/2000\r\nM2|7/11/1850\r\n"));
    const MainFrmControls &ui = f.ui();
    QCOMPARE(ui.Combo11->text(), QStringLiteral("mother"));
    QCOMPARE(birthRow(ui), (QStringList{"2000", "2", "1"}));
    // Name shown, then the birth row it fills (year, month, day).
    const QStringList visits[] = {
        {"mother", "2000", "2", "1"}, {"Mother", "1981", "11", "7"}, {"Mother ", "2003", "3", "3"},
        {"", "1955", "5", "5"},       {"Mother", "1981", "11", "7"}, {"M2", "1850", "11", "7"},
    };
    ui.Combo11->setFocus();
    for (int i = 1; i <= 5; ++i) {
        QTest::keyClick(ui.Combo11, Qt::Key_Down);
        QCOMPARE(QStringList(ui.Combo11->text()) + birthRow(ui), visits[i]);
    }
    // At the last name Down stays; Up goes back the same way, the second "Mother" first.
    QTest::keyClick(ui.Combo11, Qt::Key_Down);
    QCOMPARE(ui.Combo11->text(), QStringLiteral("M2"));
    for (int i = 4; i >= 0; --i) {
        QTest::keyClick(ui.Combo11, Qt::Key_Up);
        QCOMPARE(QStringList(ui.Combo11->text()) + birthRow(ui), visits[i]);
    }
}

void TestMainFrmList::addingAName()
{
    MainWindowFixture f(QDate(2009, 1, 1), QByteArray("A|1/2/2000\r\n"));
    const MainFrmControls &ui = f.ui();
    QTest::mouseClick(ui.cmdAddRemoveShow, Qt::LeftButton);
    QTest::mouseClick(ui.cmdPrimaryCycles, Qt::LeftButton);
    const ChartState chart = f.window().chartState();
    ui.Text2->setText("  Mina ");
    fillEntryRow(ui, "1981", "11", "7");
    QTest::mouseClick(ui.cmdAddName, Qt::LeftButton);
    QTest::mouseClick(ui.cmdAddName, Qt::LeftButton); // the same again is added again
    QCOMPARE(itemsOf(ui.List1),
             (QStringList{"A|1/2/2000", "  Mina |7/11/1981", "  Mina |7/11/1981"}));
    QCOMPARE(itemsOf(ui.Combo11), (QStringList{"A", "  Mina ", "  Mina "}));
    QCOMPARE(ui.Combo11->text(), QString());
    QCOMPARE(ui.Text2->text(), QStringLiteral("  Mina "));
    QCOMPARE(ui.Combo8->text(), QStringLiteral("7"));
    QCOMPARE(birthRow(ui), (QStringList{"2000", "2", "1"}));
    QCOMPARE(f.window().chartState().BirthDate, chart.BirthDate);
    // Nothing is saved until the window closes; then the new lines follow the old ones.
    QCOMPARE(fileBytes(f.dataFilePath()), QByteArray("A|1/2/2000\r\n"));
    f.close();
    QCOMPARE(fileBytes(f.dataFilePath()),
             QByteArray("A|1/2/2000\r\n  Mina |7/11/1981\r\n  Mina |7/11/1981\r\n"));
}

void TestMainFrmList::addingNeedsADateFirst_data()
{
    QTest::addColumn<QStringList>("row"); // year, month, day
    QTest::addColumn<QString>("name");
    QTest::newRow("empty row, empty name") << QStringList{"", "", ""} << "";
    QTest::newRow("empty row") << QStringList{"", "", ""} << "Mina";
    QTest::newRow("31 November") << QStringList{"2000", "11", "31"} << "Mina";
}

void TestMainFrmList::addingNeedsADateFirst()
{
    QFETCH(QStringList, row);
    QFETCH(QString, name);
    MainWindowFixture f(QDate(2009, 1, 1), QByteArray("A|1/2/2000\r\n"));
    const MainFrmControls &ui = f.ui();
    ui.Combo11->setText("typed");
    ui.Text2->setText(name);
    fillEntryRow(ui, row[0], row[1], row[2]);
    QTest::mouseClick(ui.cmdAddName, Qt::LeftButton);
    QCOMPARE(takeShown(), QStringList{NotValid});
    QCOMPARE(itemsOf(ui.List1), QStringList{"A|1/2/2000"});
    QCOMPARE(ui.Combo11->text(), QStringLiteral("typed"));
    // An impossible birth or condition row does not stop an add.
    ui.Combo1->setText("31");
    ui.Combo2->setText("2");
    fillEntryRow(ui, "2000", "2", "29");
    ui.Text2->setText("Leap");
    QTest::mouseClick(ui.cmdAddName, Qt::LeftButton);
    QCOMPARE(itemsOf(ui.List1), (QStringList{"A|1/2/2000", "Leap|29/2/2000"}));
}

void TestMainFrmList::blankNamesAreNotAdded()
{
    MainWindowFixture f(QDate(2009, 1, 1), QByteArray("A|1/2/2000\r\n"));
    const MainFrmControls &ui = f.ui();
    ui.Combo11->setText("typed");
    fillEntryRow(ui, "2000", "1", "1");
    for (const char *blank : {"", "   "}) {
        ui.Text2->setText(blank);
        QTest::mouseClick(ui.cmdAddName, Qt::LeftButton);
    }
    QCOMPARE(itemsOf(ui.List1), QStringList{"A|1/2/2000"});
    QCOMPARE(itemsOf(ui.Combo11), QStringList{"A"});
    QCOMPARE(ui.Combo11->text(), QStringLiteral("typed"));
}

void TestMainFrmList::pastedLineBreaksDoNotSplitAnEntry()
{
    MainWindowFixture f;
    const MainFrmControls &ui = f.ui();
    fillEntryRow(ui, "1981", "11", "7");
    ui.Text2->insert("Kim\r\nMina\rLee\nPark"); // as a paste leaves it
    QTest::mouseClick(ui.cmdAddName, Qt::LeftButton);
    ui.Text2->setText("\r\n");
    QTest::mouseClick(ui.cmdAddName, Qt::LeftButton); // nothing but a line break is blank
    QCOMPARE(itemsOf(ui.List1), QStringList{"Kim Mina Lee Park|7/11/1981"});
    f.close();
    MainWindowFixture again(QDate(2009, 1, 1), fileBytes(f.dataFilePath()));
    QCOMPARE(itemsOf(again.ui().List1), QStringList{"Kim Mina Lee Park|7/11/1981"});
}

void TestMainFrmList::longNamesAreKeptWhole()
{
    MainWindowFixture f;
    const MainFrmControls &ui = f.ui();
    const QString name(40000, u'가');
    ui.Text2->setText(name);
    fillEntryRow(ui, "2000", "1", "1");
    QTest::mouseClick(ui.cmdAddName, Qt::LeftButton);
    QCOMPARE(itemsOf(ui.List1), QStringList{name + "|1/1/2000"});
    QCOMPARE(ui.Combo11->items(), QStringList{name});
    // The selector shows it cut, and choosing it still finds its entry by the whole name.
    chooseName(ui, 0);
    QCOMPARE(ui.Combo11->text(), name);
    QCOMPARE(birthRow(ui), (QStringList{"2000", "1", "1"}));
}

void TestMainFrmList::removingAName()
{
    MainWindowFixture f(QDate(2009, 1, 1),
                        QByteArray("A|1/2/2000\r\nB|3/4/1981\r\nC|5/6/1970\r\n"));
    const MainFrmControls &ui = f.ui();
    // Nothing selected: the message, and the name selector is emptied and refilled all the same.
    QTest::mouseClick(ui.cmdRemoveName, Qt::LeftButton);
    QCOMPARE(takeShown(), QStringList{SelectName});
    QCOMPARE(ui.Combo11->text(), QString());
    QCOMPARE(itemsOf(ui.Combo11), (QStringList{"A", "B", "C"}));

    ui.List1->selectRow(1);
    QTest::mouseClick(ui.cmdRemoveName, Qt::LeftButton);
    QCOMPARE(itemsOf(ui.List1), (QStringList{"A|1/2/2000", "C|5/6/1970"}));
    QCOMPARE(itemsOf(ui.Combo11), (QStringList{"A", "C"}));
    QCOMPARE(ui.List1->selectedIndex(), -1);
    // After a removal nothing is selected, so a second click asks for a choice.
    QTest::mouseClick(ui.cmdRemoveName, Qt::LeftButton);
    QCOMPARE(takeShown(), QStringList{SelectName});
    QCOMPARE(ui.List1->count(), 2);

    for (int i = 0; i < 2; ++i) {
        ui.List1->selectRow(0);
        QTest::mouseClick(ui.cmdRemoveName, Qt::LeftButton);
    }
    QCOMPARE(ui.List1->count(), 0);
    QCOMPARE(ui.Combo11->count(), 0);
    f.close();
    QCOMPARE(fileBytes(f.dataFilePath()), QByteArray());
}

void TestMainFrmList::separatorIsRefusedWhenTyped()
{
    MainWindowFixture f;
    QString textWhileBoxShows;
    QLineEdit *name = nameBoxWithMi(f, textWhileBoxShows);
    QTest::keyClick(name, Qt::Key_Bar, Qt::ShiftModifier);
    QCOMPARE(takeShown(), QStringList{Separator});
    QCOMPARE(textWhileBoxShows, QStringLiteral("Mi"));
    QTest::keyClicks(name, "na 7");
    QTest::keyClick(name, Qt::Key_Backspace);
    QCOMPARE(name->text(), QStringLiteral("Mina "));
    // A pasted bar is not filtered.
    name->insert("|x");
    QCOMPARE(name->text(), QStringLiteral("Mina |x"));
}

void TestMainFrmList::separatorIsRefusedWhenCommitted_data()
{
    QTest::addColumn<QString>("committed"); // by the input method, while it composes "나"
    QTest::addColumn<bool>("refused");
    QTest::newRow("a bar") << "|" << true;
    QTest::newRow("a bar after a syllable") << QString::fromUtf16(u"나|") << true;
    QTest::newRow("a syllable") << QString::fromUtf16(u"나") << false;
}

void TestMainFrmList::separatorIsRefusedWhenCommitted()
{
    QFETCH(QString, committed);
    QFETCH(bool, refused);
    MainWindowFixture f;
    QString textWhileBoxShows;
    QLineEdit *name = nameBoxWithMi(f, textWhileBoxShows);
    QInputMethodEvent composing(QString::fromUtf16(u"나"), {});
    QCoreApplication::sendEvent(name, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QCoreApplication::sendEvent(name, &commit);
    if (refused) {
        // The whole commit is refused, before the box opens.
        QCOMPARE(takeShown(), QStringList{Separator});
        QCOMPARE(textWhileBoxShows, QStringLiteral("Mi"));
        QCOMPARE(name->text(), QStringLiteral("Mi"));
    } else {
        QCOMPARE(name->text(), "Mi" + committed);
    }
}

void TestMainFrmList::koreanNamesRoundTrip()
{
    MainWindowFixture f;
    const MainFrmControls &ui = f.ui();
    ui.Text2->setFocus();
    QInputMethodEvent composing(QString::fromUtf16(u"호"), {});
    QCoreApplication::sendEvent(ui.Text2, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf16(u"홍길동"));
    QCoreApplication::sendEvent(ui.Text2, &commit);
    QCOMPARE(ui.Text2->text(), QString::fromUtf16(u"홍길동"));
    fillEntryRow(ui, "1900", "1", "1");
    QTest::mouseClick(ui.cmdAddName, Qt::LeftButton);
    QCOMPARE(itemsOf(ui.Combo11), QStringList{QString::fromUtf16(u"홍길동")});
    f.close();
    QCOMPARE(fileBytes(f.dataFilePath()), HongGildong + "|1/1/1900\r\n");

    // Read back at the next start, the name fills the selector.
    MainWindowFixture again(QDate(2009, 1, 1), HongGildong + "|1/1/1900\r\n");
    QCOMPARE(again.ui().Combo11->text(), QString::fromUtf16(u"홍길동"));
    QCOMPARE(birthRow(again.ui()), (QStringList{"1900", "1", "1"}));
}

void TestMainFrmList::unreadableFileIsNotOverwritten()
{
    // Something stands where the file should be that cannot be read as one.
    MainWindowFixture f(QDate(2009, 1, 1), std::nullopt, [](const QString &folder) {
        QDir(folder).mkdir("DOB_VOSMRN3.DAT");
        QFile inside(folder + "/DOB_VOSMRN3.DAT/keep");
        if (inside.open(QIODevice::WriteOnly))
            inside.write("kept");
    });
    const MainFrmControls &ui = f.ui();
    QCOMPARE(ui.List1->count(), 0);
    ui.Text2->setText("Mina");
    fillEntryRow(ui, "1981", "11", "7");
    QTest::mouseClick(ui.cmdAddName, Qt::LeftButton);
    f.close();
    const QStringList shown = takeShown();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.front().contains("could not be read"), qPrintable(shown.front()));
    QCOMPARE(fileBytes(f.folder() + "/DOB_VOSMRN3.DAT/keep"), QByteArray("kept"));
}

void TestMainFrmList::failedSaveIsTold()
{
    MainWindowFixture f(QDate(2009, 1, 1), QByteArray("A|1/2/2000\r\n"));
    const MainFrmControls &ui = f.ui();
    ui.Text2->setText("Mina");
    fillEntryRow(ui, "1981", "11", "7");
    QTest::mouseClick(ui.cmdAddName, Qt::LeftButton);
    // The folder vanishes under the program before it closes (moved away with the file in it).
    const QString movedAway = f.folder() + "-moved";
    QVERIFY(QDir().rename(f.folder(), movedAway));
    const auto moveBack = qScopeGuard([&] { QDir().rename(movedAway, f.folder()); });
    f.close();
    const QStringList shown = takeShown();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.front().contains("could not be saved"), qPrintable(shown.front()));
    QVERIFY(!QFileInfo::exists(f.folder()));
    QCOMPARE(fileBytes(movedAway + "/DOB_VOSMRN3.DAT"), QByteArray("A|1/2/2000\r\n"));
}

void TestMainFrmList::nameAddedAndRemovedAgainLosesNothing()
{
    // A read-only file: the list cannot be saved, but while it is as it was read nothing is lost,
    // and nothing is said.
    MainWindowFixture f(QDate(2009, 1, 1), QByteArray("A|1/2/2000\r\n"), [](const QString &folder) {
        QFile(folder + "/DOB_VOSMRN3.DAT").setPermissions(QFileDevice::ReadOwner);
    });
    const MainFrmControls &ui = f.ui();
    ui.Text2->setText("Mina");
    fillEntryRow(ui, "1981", "11", "7");
    QTest::mouseClick(ui.cmdAddName, Qt::LeftButton);
    ui.List1->selectRow(1);
    QTest::mouseClick(ui.cmdRemoveName, Qt::LeftButton);
    QCOMPARE(itemsOf(ui.List1), QStringList{"A|1/2/2000"});
    f.close();
    QCOMPARE(takeShown(), QStringList());
    QCOMPARE(fileBytes(f.dataFilePath()), QByteArray("A|1/2/2000\r\n"));
}

void TestMainFrmList::savedOnceAtTheFirstClose()
{
    std::optional<MainWindowFixture> f(std::in_place, QDate(2009, 1, 1),
                                       QByteArray("A|1/2/2000\r\n"));
    const MainFrmControls &ui = f->ui();
    ui.Text2->setText("Mina");
    fillEntryRow(ui, "1981", "11", "7");
    QTest::mouseClick(ui.cmdAddName, Qt::LeftButton);
    f->close();
    const QString path = f->dataFilePath();
    QCOMPARE(fileBytes(path), QByteArray("A|1/2/2000\r\nMina|7/11/1981\r\n"));

    // Other lines in the file's place: a second save would put the list over them. The window,
    // shown again and closed again, leaves them.
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write("B|3/4/1981\r\n"), qint64(12));
    }
    f->window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f->window()));
    f->close();
    QVERIFY(f->window().isHidden());
    QCOMPARE(fileBytes(path), QByteArray("B|3/4/1981\r\n"));

    // Nor does the window's end save. The folder goes with it, so a save then shows only as a
    // failure: with a folder in the file's place no save can succeed, and the list, changed since
    // the start, would be told lost.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir(f->folder()).mkdir("DOB_VOSMRN3.DAT"));
    f.reset();
    QCOMPARE(takeShown(), QStringList());
}

QTEST_MAIN(TestMainFrmList)
#include "test_main_frm_list.moc"
