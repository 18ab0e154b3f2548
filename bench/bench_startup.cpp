// Start-up of the whole program: from the exec of its process to the first frame of its main window
// on screen, the splash window clicked as soon as it shows (startup_program), against a bare Qt
// Widgets program that shows windows of the same sizes (startup_bare), with one Korean label and
// without. Both are copied into a folder of their own, so the program starts with no data file.
//
// Each pair starts the two processes one after the other, which goes first alternating; the
// figure is the median of the per-pair ratios. The platform is the one the environment gives: xcb
// in an X server (bench/run.sh starts an Xvfb, with openbox when it is installed), otherwise Qt's
// offscreen one. An optional argument gives the number of pairs.

#include "bench_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int DefaultPairs = 40;
constexpr double Target = 1.25;

// Starts the program and waits for the first frame of its main window; the process ends right
// after it, and is waited for.
class StartUp
{
public:
    StartUp(QString program, QStringList arguments, QProcessEnvironment environment)
        : m_program(std::move(program)), m_arguments(std::move(arguments)),
          m_environment(std::move(environment))
    {}

    void operator()() const
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(m_program, m_arguments);
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(60000)) {
                process.kill();
                process.waitForFinished();
                qFatal("%s showed no main window: %s", qPrintable(m_program),
                       qPrintable(process.errorString()));
            }
        }
        if (process.readLine() != "painted\n")
            qFatal("%s said something else", qPrintable(m_program));
        process.waitForFinished(10000);
    }

private:
    QString m_program;
    QStringList m_arguments;
    QProcessEnvironment m_environment;
};

QString copied(const QString &name, const QString &folder)
{
    const QString from = QCoreApplication::applicationDirPath() + u'/' + name;
    const QString to = folder + u'/' + name;
    if (!QFile::copy(from, to))
        qFatal("cannot copy %s into %s", qPrintable(from), qPrintable(folder));
    return to;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int pairs = argc > 1 ? std::atoi(argv[1]) : DefaultPairs;
    if (pairs < 1)
        qFatal("the number of pairs must be positive");

    QTemporaryDir folder, runtime;
    const QString program = copied(QStringLiteral("startup_program"), folder.path());
    const QString bare = copied(QStringLiteral("startup_bare"), folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

    const QString platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    std::printf(
        "%d pairs on the %s platform%s\n", pairs,
        platform.isEmpty() ? "default" : qPrintable(platform),
        environment.contains(QStringLiteral("DISPLAY"))
            ? qPrintable(
                  QStringLiteral(" (DISPLAY %1)").arg(environment.value(QStringLiteral("DISPLAY"))))
            : "");

    const StartUp subject(program, {}, environment);
    const Paired withLabel = pairedMs(pairs, subject, StartUp(bare, {}, environment));
    reportPaired("exec to the main window's first frame: the program",
                 "baseline: bare Qt Widgets program, one Korean label", withLabel, Target);
    const Paired withoutLabel =
        pairedMs(pairs, subject, StartUp(bare, {QStringLiteral("--no-label")}, environment));
    std::printf("%s\n  %-56s %9.3f ms\n  %-56s %9.3f ms\n  %-56s   x%.2f (for reference, no "
                "target)\n",
                "the same against the bare program without a label", "subject",
                withoutLabel.subjectMs, "baseline: bare Qt Widgets program, no label",
                withoutLabel.baselineMs, "median of the per-pair ratios", withoutLabel.ratio);
    return 0;
}
