#pragma once
// "Vorschau": the compiled chart beside the settings, cut to what is drawn
// and fitted to the panel, with the state it is in (up to date, compiling,
// error) below it. A LaTeX error shows TeX's message and the line of code;
// a click on it asks to show that line.

#include <QImage>
#include <QWidget>

class QLabel;
class QPushButton;

namespace grafolin {

class PreviewPanel : public QWidget {
    Q_OBJECT
public:
    explicit PreviewPanel(QWidget* parent = nullptr);

    enum class State { Empty, Compiling, UpToDate, Error };
    State state() const { return m_state; }

    void showCompiling();
    // A rendered page: what is drawn on it is cut out and shown.
    void showPage(const QImage& page);
    void showProblem(const QString& message, int line, const QString& lineText);
    const QImage& picture() const { return m_picture; }

signals:
    void lineRequested(int line);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();
    void setCurrent(bool current);
    void setStatus(const QString& text);

    QLabel* m_view = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_line = nullptr;
    QImage m_picture;
    State m_state = State::Empty;
    int m_errorLine = 0;
};

// What is drawn on a page: the smallest rectangle around every pixel that is
// not white, with a small margin.
QImage drawnPart(const QImage& page);

} // namespace grafolin
