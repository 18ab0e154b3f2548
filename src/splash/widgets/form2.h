#pragma once

#include "splash/widgets/pictures.h"
#include "toolkit/widgets/form.h"

class QLabel;

namespace splash {

class ImageControl;

// The controls of the splash window, top of the stacking order first.
struct Form2Controls
{
    QLabel *Label4;       // credit line of the translation
    QLabel *Label3;       // dedication line
    QLabel *Label2;       // credit line of the program
    QLabel *Label1;       // version line
    ImageControl *Image2; // the maker's logo
    ImageControl *Image1; // the title picture
};

// The splash window the program opens with: the title picture with the maker's logo, the version,
// the credit lines and a dedication, on a borderless window kept off the taskbar and centred on
// the screen. A click on the title picture, where nothing lies over it, closes the window for
// good and asks for the main window; nothing else does anything.
class Form2 : public toolkit::Form
{
    Q_OBJECT

public:
    explicit Form2(QWidget *parent = nullptr);
    ~Form2() override;

    const Form2Controls &controls() const { return m_ui; }

    // The title picture's click: unloads this window, then asks for the main window.
    void OpenMainWindow();

signals:
    // The main window is to be loaded and shown now, while this window is unloaded; the program
    // does not end in between.
    void mainWindowWanted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout(const QImage &title, const QImage &logo);

    Form2Controls m_ui{};
    ScaledPicture m_background;
    bool m_centred = false;
    bool m_unloaded = false;
};

} // namespace splash
