#include "splash/widgets/form2.h"

#include "splash/widgets/image_control.h"
#include "splash/widgets/pictures.h"
#include "toolkit/widgets/fonts.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace splash {

using toolkit::Form;

namespace {

const QString VersionText = QStringLiteral("Version 3.0");
const QString ProgramCreditText = QStringLiteral("프로그램 제작: Velmora 개발팀 (dev@example.com)");
const QString DedicationText = QStringLiteral("모두에게 바칩니다");
// Two lines 12 pixels apart: in the interface font the lower line's descenders stay inside the
// label's 25 pixels and its ascenders clear of the upper line (at each line's own height, rounded
// up, the two would take 26).
const QString TranslationCreditText =
    QStringLiteral("<p style=\"margin:0; line-height:12px; -qt-line-height-type:fixed\">"
                   "한국어 번역<br>tr@example.com</p>");

// "MS Sans Serif" where the machine has it, else the nearest installed sans serif face.
QFont sansSerif(int pointSize, QFont::Weight weight = QFont::Normal)
{
    return toolkit::wishedFont({QStringLiteral("MS Sans Serif"),
                                QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                QStringLiteral("Liberation Sans")},
                               pointSize, weight);
}

QLabel *makeLabel(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// A splash-screen window has no taskbar button and, unlike a tool window, stays up while the
// program is not the active one.
Form2::Form2(QWidget *parent) : Form(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt leaves splash screens out of the last-window count; this one is the program's only
    // window until the main window opens, so closing it ends the program.
    setAttribute(Qt::WA_QuitOnClose);
    setWindowTitle(QStringLiteral("Form2"));
    setWindowIcon(programIcon());
    // Set before the controls are made, which take it from the window as they are made.
    setFont(toolkit::interfaceFont());
    setClientSizeTwips(7380, 5010);
    // Drawn at its own size, so on a dense screen each of its pixels becomes a block.
    m_background = ScaledPicture(readPicture(QStringLiteral(":/images/background.bmp"), "bmp"),
                                 Qt::FastTransformation);
    m_background.at(m_background.picture().size(), devicePixelRatioF());
    buildLayout(readPicture(QStringLiteral(":/images/title.bmp"), "bmp"),
                readPicture(QStringLiteral(":/images/logo.jpg"), "jpeg"));
    connect(m_ui.Image1, &ImageControl::clicked, this, &Form2::OpenMainWindow);
}

Form2::~Form2() = default;

// Siblings created later lie above those created earlier, so the table is built bottom first.
void Form2::buildLayout(const QImage &title, const QImage &logo)
{
    Form2Controls &ui = m_ui;
    ui.Image1 = new ImageControl(this);
    ui.Image1->setPicture(title);
    Form::place(ui.Image1, 0, 0, 7380, 4980);

    ui.Image2 = new ImageControl(this);
    ui.Image2->setPicture(logo);
    Form::place(ui.Image2, 240, 240, 1095, 705);

    ui.Label1 = makeLabel(this, VersionText);
    ui.Label1->setFont(sansSerif(24, QFont::Bold));
    Form::place(ui.Label1, 3840, 3600, 2895, 615);

    // Opaque: it covers a band of the title picture in the system's window colours.
    ui.Label2 = makeLabel(this, ProgramCreditText);
    ui.Label2->setFont(sansSerif(12));
    QPalette colours = ui.Label2->palette();
    colours.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    colours.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
    ui.Label2->setPalette(colours);
    ui.Label2->setAutoFillBackground(true);
    Form::place(ui.Label2, 360, 4200, 6615, 375);

    // Sized to its text, growing to the right from its left edge.
    ui.Label3 = makeLabel(this, DedicationText);
    Form::place(ui.Label3, 5760, 360, 1245, 180);
    ui.Label3->adjustSize();

    ui.Label4 = makeLabel(this, TranslationCreditText);
    ui.Label4->setTextFormat(Qt::RichText);
    Form::place(ui.Label4, 4800, 2400, 1575, 375);
}

void Form2::showEvent(QShowEvent *event)
{
    if (!m_centred) {
        m_centred = true;
        const QSizeF screen = screenSizeTwips();
        const QSizeF outer = outerSizeTwips();
        moveToTwips((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
    }
    Form::showEvent(event);
}

// The background picture at its own size from the top-left corner; the title picture covers all
// of it but the strip along the bottom edge.
void Form2::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0),
                       m_background.at(m_background.picture().size(), devicePixelRatioF()));
}

void Form2::OpenMainWindow()
{
    if (std::exchange(m_unloaded, true))
        return;
    // For the moment between this window's closing and the main window's showing no window is
    // open; that must not end the program.
    const bool quitOnLastWindowClosed = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // Unloaded: hidden now, destroyed once the click that got here is done.
    close();

    emit mainWindowWanted();

    QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed);
}

} // namespace splash
