#pragma once

#include <QList>
#include <QStringList>

class QWidget;

// Whether the texts of a window's controls fit the boxes its layout gives them, in logical pixels
// and in each control's own font (Hangul from whatever face the font takes it from):
// - a label of fixed size: the text as the label lays it out, within the label;
// - a button: its caption within the part of the button the style leaves for the caption;
// - a selector: its text and every item within the field of its edit line;
// - a label that sizes itself to its text: it has grown to its text, stays inside its parent and
//   runs into no neighbour.
// Each function gives one line for every control that fails, naming it, its text and the sizes.
QStringList textsOutsideTheirBoxes(const QWidget *window, const QList<const QWidget *> &autoSized,
                                   const QList<const QWidget *> &skipped = {});
// `beneath`: controls that the labels lie over by design, such as a picture behind every text.
QStringList autoSizedCollisions(const QList<const QWidget *> &autoSized,
                                const QList<const QWidget *> &beneath = {});
