#include "toolkit/widgets/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace toolkit {

std::unique_ptr<QMessageBox> makeMessageBox(const QString &text, QWidget *parent)
{
    auto box =
        std::make_unique<QMessageBox>(QMessageBox::NoIcon, AppTitle, text, QMessageBox::Ok, parent);
    box->setWindowModality(Qt::ApplicationModal);
    // Some styles put their standard icons on a button box's standard buttons.
    box->button(QMessageBox::Ok)->setIcon(QIcon());
    // A box sized to a short text leaves its title bar too narrow for the caption, which the
    // window manager then cuts ("Vo...en"): the box is made wide enough for the caption beside the
    // title bar's icon and buttons, about ten characters' room for those.
    if (auto *grid = qobject_cast<QGridLayout *>(box->layout())) {
        const QFontMetrics metrics(box->font());
        const int width = metrics.horizontalAdvance(AppTitle) + 10 * metrics.averageCharWidth() +
                          metrics.height() * 4;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return box;
}

void MsgBox(const QString &text)
{
    makeMessageBox(text, QApplication::activeWindow())->exec();
}

} // namespace toolkit
