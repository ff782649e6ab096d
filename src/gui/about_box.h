#pragma once
// The About box `Form2`: a borderless window with a hint, a request for
// feedback and the maker's mail link. It hides itself as soon as another
// window of the program becomes active.

#include <QWidget>

namespace grafolin {

class Form;
class LinkOpener;

class AboutBox : public QWidget {
    Q_OBJECT
public:
    AboutBox(Form& form, LinkOpener& links, QWidget* parent = nullptr);

    // Label7Click: a new mail to the contact address.
    void Label7Click();

protected:
    bool event(QEvent* event) override;

private:
    Form& m_form;
    LinkOpener& m_links;
};

} // namespace grafolin
