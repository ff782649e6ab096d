/*
 * Paints small sample pictures with QPainter: a preview of each chart tab from fixed made-up data,
 * and the program icon as three coloured bars at six sizes. Both use the same four-colour table.
 * drawAxes gives the bar and point previews a shared L-shaped axis with dotted grid lines. Nothing
 * here reads a data table or settings; each call paints a new pixmap from scratch.
 */
#include "gui/chart_previews.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace grafolin {

namespace {

// The first colours of the scheme "mehrfarbig" (f1, f2, f3, f5).
const std::array<QColor, 4> colours = {QColor(230, 60, 50), QColor(70, 180, 90),
                                       QColor(60, 100, 220), QColor(250, 130, 180)};

// Each axis overshoots its end by 2 px. The three dotted lines sit at a quarter, a half and three
// quarters of the height.
void drawAxes(QPainter& p, const QRectF& r) {
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(r.bottomLeft(), r.topLeft() + QPointF(0, -2));
    p.drawLine(r.bottomLeft(), r.bottomRight() + QPointF(2, 0));
    p.setPen(QPen(QColor(150, 150, 150), 0.8, Qt::DotLine));
    for (int i = 1; i <= 3; ++i) {
        const qreal y = r.bottom() - r.height() * i / 4.0;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

} // namespace

QPixmap chartPreview(ChartTab tab, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The plot area leaves 12 px on the left and 8 on the other sides. Example: 120×80 gives the
    // area (12, 8, 100, 64), ending at x 112 and y 72.
    const QRectF area(12, 8, size.width() - 20, size.height() - 16);
    const QPen outline(QColor(40, 40, 40), 0.8);

    switch (tab) {
    case ChartTab::Kuchen: {
        // The pie is the largest square that fits in the area, centred in it.
        const qreal d = std::min(area.width(), area.height());
        const QRectF pie(area.center().x() - d / 2, area.center().y() - d / 2, d, d);
        const std::array<int, 4> shares = {45, 25, 20, 10};
        int start = 0;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            // Qt measures angles in sixteenths of a degree. 45 % gives 45 * 360 * 16 / 100 = 2592,
            // which is 162°. The four spans add up to 5760, a full circle, with no remainder lost
            // to integer division.
            const int span = shares[i] * 360 * 16 / 100;
            p.setPen(outline);
            p.setBrush(colours[i]);
            // Qt starts at three o'clock and turns counter-clockwise, so the slices follow each
            // other around the circle.
            p.drawPie(pie, start, span);
            start += span;
        }
        break;
    }
    case ChartTab::Balken: {
        drawAxes(p, area);
        const std::array<qreal, 4> values = {0.45, 0.7, 0.95, 0.6};
        // Bars are w wide and step 1.35w from 0.6w, so the last one ends at 5.65w. That leaves
        // 0.35w of the 6w for the 0.3w side face.
        const qreal w = area.width() / 6;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const qreal h = area.height() * values[i];
            const QRectF bar(area.left() + w * 0.6 + static_cast<qreal>(i) * w * 1.35,
                             area.bottom() - h, w, h);
            p.setPen(outline);
            p.setBrush(colours[0]);
            p.drawRect(bar);
            // The box look: a top and a side face.
            const qreal dd = w * 0.3;
            // One path holds the top and side faces, shifted up-right by dd, and is filled darker
            // than the front.
            QPainterPath faces;
            faces.moveTo(bar.topLeft());
            faces.lineTo(bar.topLeft() + QPointF(dd, -dd));
            faces.lineTo(bar.topRight() + QPointF(dd, -dd));
            faces.lineTo(bar.bottomRight() + QPointF(dd, -dd));
            faces.lineTo(bar.bottomRight());
            faces.lineTo(bar.topRight());
            faces.closeSubpath();
            p.setBrush(colours[0].darker(130));
            p.drawPath(faces);
        }
        break;
    }
    case ChartTab::Balken2: {
        drawAxes(p, area);
        const std::array<std::array<qreal, 3>, 3> rows = {
            {{0.3, 0.25, 0.2}, {0.2, 0.35, 0.4}, {0.35, 0.2, 0.15}}};
        // Each segment sits on the one below by moving y up. The bars start at 0.5w, 2w and 3.5w,
        // and the last ends at 4.5w of 5w.
        const qreal w = area.width() / 5;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            qreal y = area.bottom();
            for (std::size_t j = 0; j < rows[i].size(); ++j) {
                const qreal h = area.height() * rows[i][j];
                p.setPen(outline);
                p.setBrush(colours[j]);
                p.drawRect(
                    QRectF(area.left() + w * 0.5 + static_cast<qreal>(i) * w * 1.5, y - h, w, h));
                y -= h;
            }
        }
        break;
    }
    case ChartTab::Balken3: {
        drawAxes(p, area);
        const std::array<std::array<qreal, 3>, 3> rows = {
            {{0.2, 0.6, 0.45}, {0.4, 0.9, 0.7}, {0.15, 0.5, 0.3}}};
        const qreal w = area.width() / 5;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const qreal x = area.left() + w * 0.5 + static_cast<qreal>(i) * w * 1.5;
            // The third value is the bar. The first two, as low and high, give an open box half
            // the bar wide around its centre, like interval style 0.
            const qreal h = area.height() * rows[i][2];
            p.setPen(outline);
            p.setBrush(colours[2].lighter(140));
            p.drawRect(QRectF(x, area.bottom() - h, w, h));
            p.setPen(QPen(Qt::black, 1.2));
            p.setBrush(Qt::NoBrush);
            const qreal lo = area.bottom() - area.height() * rows[i][0];
            const qreal hi = area.bottom() - area.height() * rows[i][1];
            p.drawRect(QRectF(x + w * 0.25, hi, w * 0.5, lo - hi));
        }
        break;
    }
    case ChartTab::Punkt: {
        drawAxes(p, area);
        const std::array<std::array<qreal, 5>, 2> series = {
            {{0.3, 0.55, 0.45, 0.8, 0.7}, {0.15, 0.25, 0.4, 0.35, 0.55}}};
        for (std::size_t s = 0; s < series.size(); ++s) {
            QPolygonF line;
            // The five points lie at the centres of five equal slots across the width.
            for (std::size_t i = 0; i < series[s].size(); ++i)
                line << QPointF(area.left() + area.width() * (static_cast<qreal>(i) + 0.5) / 5,
                                area.bottom() - area.height() * series[s][i]);
            p.setPen(QPen(colours[s], 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(line);
            for (const QPointF& pt : line) {
                // Each point is marked with a small diagonal cross of ±2.5 px.
                p.drawLine(pt + QPointF(-2.5, -2.5), pt + QPointF(2.5, 2.5));
                p.drawLine(pt + QPointF(-2.5, 2.5), pt + QPointF(2.5, -2.5));
            }
        }
        break;
    }
    }
    return pixmap;
}

QIcon programIcon() {
    QIcon icon;
    // Each size is painted separately, so the margin and pen scale with the side.
    for (const int side : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // m is the margin and the gap unit. Example: side 32 gives m 2, an inner width of 28 and
        // bars 28/3 − 1 ≈ 8.33 wide, with heights 12.6, 22.4 and 16.8.
        const qreal m = side / 16.0;
        const std::array<qreal, 3> heights = {0.45, 0.8, 0.6};
        for (std::size_t i = 0; i < heights.size(); ++i) {
            const qreal h = (side - 2 * m) * heights[i];
            // The pen is never thinner than 1 px, so the 16 px icon keeps its outlines.
            p.setPen(QPen(QColor(40, 40, 40), std::max<qreal>(1.0, m * 0.6)));
            p.setBrush(colours[i]);
            p.drawRect(QRectF(m + static_cast<qreal>(i) * (side - 2 * m) / 3, side - m - h,
                              (side - 2 * m) / 3 - m / 2, h));
        }
        // QIcon chooses among the added pixmaps by the size requested.
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace grafolin
