/*
 * Measures texts against the room their controls give them and describes each misfit in a line of
 * text. textsOutsideTheirBoxes() walks all descendants of the window and hands each to the check
 * for its class, while autoSizedCollisions() looks at the position of labels that grow with their
 * text. Both only read geometry, so the layout must be final before they are called. An empty list
 * means that nothing failed.
 */
#include "text_fit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Inside its contents a line edit keeps this many pixels free on either side of its text.
constexpr int LineEditTextMargin = 2;

QString describe(const QWidget *control, const QString &text)
{
    const QRect g = control->geometry();
    return QStringLiteral("%1 \"%2\" at (%3, %4) %5 x %6")
        .arg(QString::fromLatin1(control->metaObject()->className()), text)
        .arg(g.x())
        .arg(g.y())
        .arg(g.width())
        .arg(g.height());
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// The size of a one-line text as Qt lays it out, the heights of the fallback faces counted.
QSize lineSize(const QWidget *control, const QString &text)
{
    // A mnemonic's ampersand takes no width: "&Save" measures as "Save".
    return control->fontMetrics().size(Qt::TextShowMnemonic, text);
}

bool fitsIn(QSize needed, QSize room)
{
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void checkLabel(const QLabel *label, QStringList &failures)
{
    if (label->text().isEmpty())
        return;
    // The size hint includes the label's margin and frame, so it is compared with the whole label
    // and not with its contents.
    const QSize needed = label->sizeHint();
    if (!fitsIn(needed, label->size()))
        failures << describe(label, label->text()) + QStringLiteral(": the text takes ") +
                        sizeText(needed);
}

void checkButton(const QPushButton *button, QStringList &failures)
{
    QStyleOptionButton option;
    // initFrom() fills in only the general widget state. The auto-default flag is set by hand
    // because a style may reserve a border for it, which leaves less room for the caption.
    option.initFrom(button);
    option.features =
        button->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize needed = lineSize(button, button->text());
    if (!fitsIn(needed, room.size()))
        failures << describe(button, button->text()) + QStringLiteral(": the caption takes ") +
                        sizeText(needed) + QStringLiteral(" of ") + sizeText(room.size());
}

void checkSelector(const QComboBox *combo, QStringList &failures)
{
    // A combo box has a line edit only while it is editable; any other is passed over.
    const QLineEdit *field = combo->lineEdit();
    if (!field)
        return;
    const QRect contents = field->contentsRect().marginsRemoved(field->textMargins());
    // The margin comes off both sides: contents 100 wide leave 96, so a text of 96 fits and one of
    // 97 fails. The height is not reduced.
    const QSize room(contents.width() - 2 * LineEditTextMargin, contents.height());
    // The text in an editable field need not be one of the items, so it is checked as well.
    QStringList texts{combo->currentText()};
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    for (const QString &text : texts) {
        if (text.isEmpty())
            continue;
        const QSize needed = lineSize(field, text);
        if (!fitsIn(needed, room)) {
            failures << describe(combo, text) + QStringLiteral(": the text takes ") +
                            sizeText(needed) + QStringLiteral(" of ") + sizeText(room);
            return; // one text is enough to tell
        }
    }
}

} // namespace

QStringList textsOutsideTheirBoxes(const QWidget *window, const QList<const QWidget *> &autoSized,
                                   const QList<const QWidget *> &skipped)
{
    QStringList failures;
    const auto controls = window->findChildren<const QWidget *>();
    for (const QWidget *control : controls) {
        if (autoSized.contains(control) || skipped.contains(control))
            continue;
        if (const auto *combo = qobject_cast<const QComboBox *>(control))
            checkSelector(combo, failures);
        else if (const auto *button = qobject_cast<const QPushButton *>(control))
            checkButton(button, failures);
        else if (const auto *label = qobject_cast<const QLabel *>(control))
            checkLabel(label, failures);
    }
    return failures;
}

QStringList autoSizedCollisions(const QList<const QWidget *> &autoSized,
                                const QList<const QWidget *> &beneath)
{
    QStringList failures;
    for (const QWidget *control : autoSized) {
        const auto *label = qobject_cast<const QLabel *>(control);
        const QString text = label ? label->text() : QString();
        // Any difference counts, so a label larger than its text fails too. A control that is no
        // label skips this check and has only its position tested.
        if (label && label->size() != label->sizeHint())
            failures << describe(control, text) + QStringLiteral(": not grown to its text, ") +
                            sizeText(label->sizeHint());
        const QWidget *parent = control->parentWidget();
        // Geometry is in the parent's coordinates, as is rect(). In a parent 200 wide, a label at
        // x 150 may be 50 wide but not 51. Each control passed in must have a parent.
        if (!parent->rect().contains(control->geometry()))
            failures << describe(control, text) + QStringLiteral(": runs out of its parent");
        for (const QObject *child : parent->children()) {
            const auto *sibling = qobject_cast<const QWidget *>(child);
            // A child that is a window of its own has a geometry in screen coordinates, which
            // cannot be compared here.
            if (!sibling || sibling == control || sibling->isWindow() || sibling->isHidden() ||
                beneath.contains(sibling))
                continue;
            // Edges that merely touch do not intersect. Two auto-sized siblings that overlap are
            // reported twice, once from each side.
            if (sibling->geometry().intersects(control->geometry()))
                failures << describe(control, text) + QStringLiteral(": runs into ") +
                                describe(sibling, QString());
        }
    }
    return failures;
}
