#pragma once
// The axis block shared by the charts with a value axis (WriteAxes): grid
// lines, ticks and labels of the value axis, the two axes and their captions.

#include "table/data_table.h"

#include "base/lines.h"

#include <string>
#include <vector>

namespace grafolin {

struct AxesInput {
    std::string lunten;          // U, the value-axis origin, as the generator wrote it
    std::string llinks;          // L, the category-axis origin, as the generator wrote it
    std::string durchmesser;     // H, chart height in cm
    std::string gitter;          // grid line style
    std::string schriftgradb;    // font size command of labels and captions
    std::string xachse;          // caption of the category axis
    std::string yachse;          // caption of the value axis
    bool horizontal = false;     // lying bars: the value axis runs along x
    bool stackedMaximum = false; // the maximum is the largest row sum
    bool percentAxis = false;    // stacked bars in percent of their row
};

// Stops a chart whose values are all 0 or negative, which has no scale.
void requirePositiveMaximum(long double maximum);

// The axis maximum M of the table: its largest value (or row sum), at least 0.
long double axisMaximum(const DataTable& table, bool rowSums);

void WriteAxes(LineBuffer& buffer, const DataTable& table, const AxesInput& in);

} // namespace grafolin
