/*
 * Calls saveAtClose once per data row and checks both results: the message it returns and the
 * bytes left on disk. A row names a state of the file, the list held at close, the bytes expected
 * and a piece of the message. The test first builds that state in a fresh temporary folder, with
 * the list and load status a start would have given, then makes the call and reads the file back.
 * A message is expected just where the list changed and could not be written.
 */
#include "birth_list/rules/save_at_close.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace birth_list;

namespace {

// A failed open gives "(none)", so a missing file and an empty one compare as different. Without
// text mode, each \r\n arrives as it is on disk.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

const QStringList AtStart{"A|1/2/2000", "B|3/4/1981"};
// The entries of AtStart as file content, with \r\n after the last one too; change both together.
const QByteArray StartBytes = "A|1/2/2000\r\nB|3/4/1981\r\n";

enum class Place
{
    Writable,  // the file as read at start, in a folder that can be written
    ReadOnly,  // the file without any write bit
    NoFile,    // no file, and a folder that can be written
    NoFolder,  // no file, and no folder to put one in
    Unreadable // the file could not be read at start
};

} // namespace

// Lets QTest hold a Place in a data column. The macro specialises a Qt template, so it must stand
// outside the namespace.
Q_DECLARE_METATYPE(Place)

class TestSaveAtClose : public QObject
{
    Q_OBJECT

private slots:
    void toldOnlyWhenSomethingIsLost_data();
    void toldOnlyWhenSomethingIsLost();
};

void TestSaveAtClose::toldOnlyWhenSomethingIsLost_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QStringList>("atClose");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<QString>("told"); // a piece of the message, or empty for none

    const QStringList added = AtStart + QStringList{"C|5/6/1990"};
    const QStringList removed{"B|3/4/1981"};
    const QByteArray addedBytes = StartBytes + "C|5/6/1990\r\n";

    QTest::newRow("unchanged, saved") << Place::Writable << AtStart << StartBytes << "";
    QTest::newRow("added, saved") << Place::Writable << added << addedBytes << "";
    QTest::newRow("removed, saved")
        << Place::Writable << removed << QByteArray("B|3/4/1981\r\n") << "";
    QTest::newRow("read-only, unchanged") << Place::ReadOnly << AtStart << StartBytes << "";
    QTest::newRow("read-only, added")
        << Place::ReadOnly << added << StartBytes << "The file keeps its earlier content";
    QTest::newRow("read-only, removed")
        << Place::ReadOnly << removed << StartBytes << "The file keeps its earlier content";
    // An unchanged empty list still brings a file here: zero bytes are expected, not "(none)".
    QTest::newRow("no file, nothing added, created")
        << Place::NoFile << QStringList() << QByteArray() << "";
    QTest::newRow("no folder, nothing added")
        << Place::NoFolder << QStringList() << QByteArray("(none)") << "";
    // There was no earlier content to keep, so the message says none.
    QTest::newRow("no folder, added") << Place::NoFolder << QStringList{"C|5/6/1990"}
                                      << QByteArray("(none)") << "could not be saved";
    QTest::newRow("unreadable, nothing added")
        << Place::Unreadable << QStringList() << StartBytes << "";
    // The list at start is empty here, so writing the list at close would replace two unread
    // entries with one. The bytes must stay.
    QTest::newRow("unreadable, added")
        << Place::Unreadable << QStringList{"C|5/6/1990"} << StartBytes << "could not be read";
}

void TestSaveAtClose::toldOnlyWhenSomethingIsLost()
{
    QFETCH(Place, place);
    QFETCH(QStringList, atClose);
    QFETCH(QByteArray, fileAfter);
    QFETCH(QString, told);

    QTemporaryDir folder;
    QString path = folder.filePath("DOB_VOSMRN3.DAT");
    QStringList readAtStart = AtStart;
    LoadResult::Status status = LoadResult::Status::Read;
    switch (place) {
    case Place::Writable:
    case Place::ReadOnly:
    case Place::Unreadable: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(StartBytes);
        file.close();
        if (place == Place::ReadOnly)
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        if (place == Place::Unreadable) {
            readAtStart.clear();
            status = LoadResult::Status::Unreadable;
        }
        break;
    }
    case Place::NoFile:
        readAtStart.clear();
        status = LoadResult::Status::Missing;
        break;
    case Place::NoFolder:
        // Nothing creates "gone", and QFile does not make missing folders when it opens a file.
        path = folder.filePath("gone/DOB_VOSMRN3.DAT");
        readAtStart.clear();
        status = LoadResult::Status::Missing;
        break;
    }

    const std::optional<QString> message = saveAtClose(atClose, readAtStart, status, path);
    if (told.isEmpty()) {
        QVERIFY2(!message, qPrintable(message.value_or(QString())));
    } else {
        // QVERIFY leaves the function on failure, so the next line never dereferences an empty
        // optional.
        QVERIFY(message);
        QVERIFY2(message->contains(told), qPrintable(*message));
    }
    if (message && place == Place::NoFolder)
        QVERIFY2(!message->contains("earlier content"), qPrintable(*message));
    QCOMPARE(readBytes(path), fileAfter);
}

QTEST_MAIN(TestSaveAtClose)
#include "test_save_at_close.moc"
