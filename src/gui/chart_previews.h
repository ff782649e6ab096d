#pragma once
// Small pictures of the five chart kinds, drawn by the program, and the
// program icon.

#include "latex/chart_tab.h"

#include <QIcon>
#include <QPixmap>

namespace grafolin {

QPixmap chartPreview(ChartTab tab, QSize size = QSize(120, 80));
QIcon programIcon();

} // namespace grafolin
