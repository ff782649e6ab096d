/*
 * Builds the borderless About window: the program icon, three hint labels and a bold contact
 * address that starts a mail through LinkOpener when clicked. The window palette uses the dark
 * system colour with white text. Deactivation and Escape are both handed to the form through
 * Form2Deactivate.
 */
#include "gui/about_box.h"

#include "app/form.h"
#include "gui/chart_previews.h"
#include "gui/contact.h"
#include "gui/qt_services.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace grafolin {

namespace {

// Reacts on release rather than on press, and only to the left button.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, AboutBox* box) : QLabel(text, box), m_box(box) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            m_box->Label7Click();
    }

private:
    AboutBox* m_box;
};

} // namespace

AboutBox::AboutBox(Form& form, LinkOpener& links, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), m_form(form), m_links(links) {
    setObjectName("Form2");
    // The size must be set before the labels, because place clamps each one against width().
    setFixedSize(465, 318);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Dark));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);

    auto* image = new QLabel(this);
    image->setObjectName("Image1");
    image->setPixmap(programIcon().pixmap(32, 32));
    image->setGeometry(40, 32, 32, 32);

    // The design's positions, moved left where the system font is wider
    // than the box allows.
    const auto place = [this](const char* name, const QString& text, int x, int y) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        label->adjustSize();
        // Keeps each label at least 12 px inside both edges where possible. Example: at x 144, a
        // label 300 wide stays at 144 (limit 465 − 12 − 300 = 153), while one 340 wide moves to
        // 113. Above 441 px, the lower bound of 12 wins.
        label->move(std::max(12, std::min(x, width() - 12 - label->width())), y);
        return label;
    };
    place("Label6", "Der Latex-Code wird automatisch in die Zwischenablage kopiert!", 40, 96);
    place("Label5", QString::fromUtf8("Bei Fehlern, Kritik oder Wünschen  bitte Mail an:"), 40,
          120);
    place("Label1", "(Je mehr gemeckert wird, desto besser wird der Editor! ;o)", 144, 208);

    auto* link = new LinkLabel(QString::fromLatin1(contactAddress), this);
    link->setObjectName("Label7");
    QFont font = link->font();
    font.setBold(true);
    font.setPixelSize(13);
    link->setFont(font);
    QPalette linkPalette = link->palette();
    linkPalette.setColor(QPalette::WindowText, QColor(0x40, 0x80, 0xFF));
    link->setPalette(linkPalette);
    link->setCursor(Qt::PointingHandCursor);
    link->adjustSize();
    // The link has no lower bound, so a very wide address can start left of the window.
    link->move(std::min(224, width() - 12 - link->width()), 158);
}

void AboutBox::Label7Click() {
    m_links.open(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(contactAddress)));
}

// A deactivation is passed on to QWidget::event after notifying the form; it is not consumed.
bool AboutBox::event(QEvent* event) {
    // FormDeactivate: the box hides as soon as another window is active.
    if (event->type() == QEvent::WindowDeactivate)
        m_form.Form2Deactivate();
    // Escape closes it, as every box of the desktop.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Returning true keeps Escape from reaching the default key handling.
        m_form.Form2Deactivate();
        return true;
    }
    return QWidget::event(event);
}

} // namespace grafolin
