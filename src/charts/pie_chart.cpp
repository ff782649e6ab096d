// The pie chart of the "Kuchen" tab: the first value column as wedges in
// hundredths of a turn, labels outside, value labels inside.

#include "base/errors.h"
#include "base/text.h"
#include "charts/generator.h"
#include "latex/axes.h"
#include "latex/numbers.h"
#include "latex/palette.h"

namespace grafolin {

namespace {
std::string p(Real x) {
    return formatGeneralPoint(x);
}
} // namespace

// Draws one wedge per data row from column 1. \degrees[100] makes a full turn 100, so a share in
// percent is also its angle.
ChartCode pieChart(const DataTable& table, const Settings& settings) {
    const auto palette =
        LoadStylePalette(settings.farben, settings.tab, table.rowCount(), table.colCount());
    ChartCode code;
    auto& out = code.buffer;
    WriteDocumentHead(out, settings.frame);
    // Room for the code of every slice: a few hundred bytes each.
    out.reserve(static_cast<std::size_t>(table.rowCount()) * 512 + 65536);

    // The wedges have radius 2 units, so the unit of diameter/4 makes the pie as wide as the
    // diameter. Example: "8" gives 2 cm units and a radius of 4 cm.
    const Real u = parseFloat(settings.durchmesser) / 4;
    out.push_back("\\psset{framesep=1.5pt@@@unit=" + p(u) + "cm}");
    out.emplace_back("\\begin{center}");
    out.emplace_back("\\begin{pspicture}(-2.1@@@-2.6)(2.1@@@2.1)              % Bitte anpassen, "
                     "um die Abbildungsunterschrift zu verschieben");
    out.emplace_back("\\SpecialCoor");
    out.emplace_back("\\degrees[100]");
    out.emplace_back();

    const int rows = table.rowCount() - 1;
    // Runs before the sum, so a negative value stops the chart before any share is computed.
    requireNoNegativeSlices(table);
    Real sum = 0;
    for (int r = 1; r <= rows; ++r)
        sum += parseFloat(table.cell(1, r));
    // With no data rows the sum stays 0 and is not checked; neither loop below runs.
    if (rows > 0)
        requirePositiveMaximum(sum);

    // The share of row r in percent with one decimal; v * 100 / S is held
    // as a double before it is scaled.
    const auto percent = [&](int r) {
        const double share = static_cast<double>(divide(parseFloat(table.cell(1, r)) * 100, sum));
        // Example: value 1, sum 3 gives 33.333…, times 10 is 333.33, which rounds to 333 and so to
        // 33.3. Three such rows end at 99.9.
        return roundHalfEven(static_cast<Real>(share) * 10) / 10;
    };

    StyleCursor style(palette);
    Real a = 0;
    // a adds up the rounded shares, so each wedge starts exactly where the previous one ended.
    for (int r = 1; r <= rows; ++r) {
        const Real pr = percent(r);
        out.push_back("%  " + std::to_string(r) + ". Kuchenst" + latin1("ü") + "ck " +
                      std::string(54, '*'));
        out.emplace_back();
        out.push_back("\\pswedge[" + style.current() + "]{ 2 }{ " + p(a) + " }{ " + p(a + pr) +
                      " }");
        // The name goes at radius 2.2 on the wedge's middle angle. replaceAll turns every comma in
        // the whole line into a dot, including any in the font setting and the name.
        out.push_back(replaceAll("\\uput{ 2.2 }[ " + p(a + pr / 2) + " ]( 0 ; 0 ){ " +
                                     settings.schriftgradb + " " + userText(table.cell(0, r)) +
                                     " }",
                                 ",", "."));
        style.advance();
        out.emplace_back();
        out.emplace_back();
        a += pr;
    }

    // A second pass restarts a at 0, so all value labels come after every wedge and are drawn over
    // them at radius 1.2.
    a = 0;
    const std::string& P = settings.schriftgradp;
    for (int r = 1; r <= rows; ++r) {
        const Real pr = percent(r);
        const std::string m = p(a + pr / 2);
        // Commas in the typed value are turned into dots before it is written.
        const std::string value = asTyped(replaceAll(table.cell(1, r), ",", "."));
        // werte 1 shows the percentage, 2 the value as typed and 3 both; any other value writes no
        // labels.
        switch (settings.werte) {
        case 1:
            out.push_back("\\rput( 1.2 ; " + m + " ){ \\psframebox*{" + P + " " + p(pr) +
                          "\\@@@\\%}}");
            break;
        case 2:
            out.push_back("\\rput( 1.2 ; " + m + " ){ \\psframebox*{" + P + " " + value + "}}");
            break;
        case 3:
            out.push_back("\\rput( 1.2 ; " + m + " ){\\psframebox*{ " + P + " " + value + " ( " +
                          p(pr) + "\\@@@\\% ) }}");
            break;
        default:
            break;
        }
        a += pr;
    }

    appendDocumentEnd(out, settings.frame, settings.name, table);
    return code;
}

} // namespace grafolin
