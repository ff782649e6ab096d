/*
 * Shows the chart's preview picture. A rendered page is cropped to its drawn part plus a small
 * margin, then scaled into the label at the screen's pixel ratio whenever a page arrives or the
 * panel is resized. A status line and a flat button report the state: compiling, up to date, or an
 * error with its line. Clicking the button emits lineRequested with that line. A picture that no
 * longer matches is faded rather than removed.
 */
#include "gui/preview_panel.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace grafolin {

// Finds the bounding box of every pixel whose gray is below 250 and copies it with an 8-pixel
// margin, clamped to the image. Ink spanning x 100 to 300 on a 1000-pixel-wide page gives columns
// 92 to 308. A page with no such pixel yields a null image, which fit shows as an empty view.
QImage drawnPart(const QImage& page) {
    const QImage image = page.convertToFormat(QImage::Format_RGB32);
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 250) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    const int margin = 8;
    return image.copy(QRect(QPoint(std::max(0, left - margin), std::max(0, top - margin)),
                            QPoint(std::min(image.width() - 1, right + margin),
                                   std::min(image.height() - 1, bottom + margin))));
}

PreviewPanel::PreviewPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("Vorschau");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    m_view = new QLabel;
    m_view->setObjectName("previewPicture");
    m_view->setAlignment(Qt::AlignCenter);
    m_view->setMinimumSize(200, 150);
    // The Ignored size policy lets the label shrink with the panel, so the pixmap never sets the
    // label's size.
    m_view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_view->setStyleSheet("background: white; border: 1px solid palette(mid);");
    layout->addWidget(m_view, 1);
    m_status = new QLabel;
    m_status->setObjectName("previewStatus");
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Long messages wrap or are cut; they never widen the window.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(m_status);
    m_line = new QPushButton;
    m_line->setObjectName("previewLine");
    m_line->setFlat(true);
    m_line->setStyleSheet("text-align: left;");
    m_line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_line->hide();
    connect(m_line, &QPushButton::clicked, this, [this] { emit lineRequested(m_errorLine); });
    layout->addWidget(m_line);
    setStatus("Vorschau: noch kein Diagramm");
}

void PreviewPanel::setStatus(const QString& text) {
    m_status->setText(text);
}

// A picture that no longer shows the current state stands faded.
void PreviewPanel::setCurrent(bool current) {
    // The effect is created on first use, owned by the label and reused afterwards.
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_view->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(m_view);
        m_view->setGraphicsEffect(effect);
    }
    effect->setOpacity(current ? 1.0 : 0.35);
}

// While compiling, the old picture stays in view, faded.
void PreviewPanel::showCompiling() {
    m_state = State::Compiling;
    setCurrent(false);
    setStatus(QString::fromUtf8("Vorschau wird übersetzt …"));
}

void PreviewPanel::showPage(const QImage& page) {
    m_picture = drawnPart(page);
    m_state = State::UpToDate;
    setCurrent(true);
    m_line->hide();
    setStatus("Vorschau ist aktuell");
    fit();
}

// A line of zero or less hides the line button. The line text is cut to 80 characters.
void PreviewPanel::showProblem(const QString& message, int line, const QString& lineText) {
    m_state = State::Error;
    m_errorLine = line;
    setCurrent(false);
    setStatus(message);
    if (line > 0) {
        m_line->setText(QString("Zeile %1: %2").arg(line).arg(lineText.left(80)));
        m_line->setToolTip(QString::fromUtf8("Diese Zeile im Latex-Code zeigen"));
        m_line->show();
    } else {
        m_line->hide();
    }
}

void PreviewPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fit();
}

// The room is the label's contents minus 4 pixels, times the ratio: a 400x300 area at ratio 2
// gives 792x592 device pixels. If there is no room, the old pixmap is kept.
void PreviewPanel::fit() {
    if (m_picture.isNull()) {
        m_view->clear();
        return;
    }
    // Sharp at the screen's scale: scaled in device pixels.
    const qreal ratio = devicePixelRatioF();
    const QSize room = (m_view->contentsRect().size() - QSize(4, 4)) * ratio;
    if (room.width() <= 0 || room.height() <= 0)
        return;
    QImage scaled = m_picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    m_view->setPixmap(QPixmap::fromImage(scaled));
}

} // namespace grafolin
