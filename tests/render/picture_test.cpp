// The picture pipeline with TeX Live, dvips and ghostscript really running.

#include "app/generate_command.h"
#include "base/lines.h"
#include "base/text.h"
#include "render/picture.h"
#include "render/process.h"

#include <QByteArray>
#include <QImage>
#include <QXmlStreamReader>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

using namespace grafolin;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// Code as the window holds it after "Generieren!".
std::string code(std::vector<std::string> args) {
    const GenerateResult result = generateCode(args);
    EXPECT_EQ(result.status, 0) << result.error;
    return result.text;
}

// Each test gets a fresh folder from mkdtemp under the system temp directory, with the picture
// cache inside it. The folder is removed afterwards, and save and tool both work in it.
class Pictures : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "grafolin-pictures-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern then names the created folder. If it
        // fails, the test stops before writing anything.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        settings.cacheFolder = (folder / "cache").string();
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string save(const std::string& name, const std::string& bytes) const {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // Runs a program with request.folder set to the test folder and returns its output. The tests
    // use it for pdfinfo, gs and pdftotext.
    std::string tool(std::vector<std::string> argv) const {
        ProcessRequest request;
        request.argv = std::move(argv);
        request.folder = folder.string();
        return runProcess(request).output;
    }

    fs::path folder;
    PictureSettings settings;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The share of pixels that are not white in a part of the image.
double inked(const QImage& image, double left, double top, double right, double bottom) {
    int dark = 0, all = 0;
    // The bounds are fractions of the image's width and height. A pixel whose gray value is below
    // 200 counts as ink, and an empty region yields 0 rather than a division by zero.
    for (int y = static_cast<int>(top * image.height()); y < bottom * image.height(); ++y)
        for (int x = static_cast<int>(left * image.width()); x < right * image.width(); ++x, ++all)
            dark += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
    return all ? static_cast<double>(dark) / all : 0;
}

} // namespace

// At 60 dpi, each chart kind is previewed from a small table with CRLF line ends; pies get one
// value column and the other kinds get three. The page needs ink in its upper middle and none in
// its bottom quarter.
TEST_F(Pictures, EveryChartKindDrawsItsPictureAtTheTopOfThePage) {
    settings.dpi = 60;
    for (const char* chart : {"Kuchen", "Balken", "Balken2", "Balken3", "Punkt"}) {
        const std::string data = save("d.txt", std::string(chart) == "Kuchen"
                                                   ? "-;A\r\nx;3\r\ny;5\r\nz;2\r\n"
                                                   : "-;min;max;Wert\r\nx;1;8;5\r\ny;2;9;6\r\n");
        const PictureResult page = previewPage(code({chart, "--data", data}), settings);
        ASSERT_TRUE(page.ok()) << chart << ": " << page.message;
        QImage image;
        ASSERT_TRUE(image.loadFromData(QByteArray::fromStdString(page.bytes), "PNG")) << chart;
        // The figure stands in the upper half of the A4 page, nothing below.
        EXPECT_GT(inked(image, 0.1, 0.05, 0.9, 0.5), 0.005) << chart;
        EXPECT_EQ(inked(image, 0.0, 0.75, 1.0, 1.0), 0.0) << chart;
    }
}

// The PDF's page size from pdfinfo is compared with the ink box that gs reports through its bbox
// device. The page should be the box plus about a millimetre on each side, and the box should
// start about a millimetre from the lower left corner, each within 2 mm.
TEST_F(Pictures, AnExportIsCutToWhatIsDrawnWithAMillimetreAround) {
    // The legend of the stacked chart stands outside its pspicture.
    const std::string stacked = code({"Balken2", "--example"});
    const PictureResult pdf = exportPicture(stacked, PictureFormat::Pdf, settings);
    ASSERT_TRUE(pdf.ok()) << pdf.message;
    const std::string path = save("cut.pdf", pdf.bytes);
    const std::string info = tool({"pdfinfo", path});
    double width = 0, height = 0;
    ASSERT_EQ(std::sscanf(info.c_str() + info.find("Page size:"), "Page size: %lf x %lf", &width,
                          &height),
              2)
        << info;
    const std::string box =
        tool({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox", path});
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_EQ(std::sscanf(box.c_str() + box.find("%%HiResBoundingBox:"),
                          "%%%%HiResBoundingBox: %lf %lf %lf %lf", &x0, &y0, &x1, &y1),
              4)
        << box;
    // PDF points per millimetre: 72 points and 25.4 mm to the inch, so about 2.83.
    constexpr double mm = 72.0 / 25.4;
    EXPECT_NEAR(width, x1 - x0 + 2 * mm, 2 * mm);
    EXPECT_NEAR(height, y1 - y0 + 2 * mm, 2 * mm);
    EXPECT_NEAR(x0, mm, 2 * mm);
    EXPECT_NEAR(y0, mm, 2 * mm);
    // Landscape stays landscape: nothing turns the page.
    EXPECT_GT(width, height);
    EXPECT_THAT(tool({"pdftotext", path, "-"}), HasSubstr("Dadavuv"));
}

// The two-series pie is exported three ways. The PNG must load and be wider than 100 pixels, the
// SVG must parse with more than ten elements, and the EPS must begin with the EPSF header and hold
// a bounding box.
TEST_F(Pictures, PngSvgAndEpsOpen) {
    const std::string pie = code({"Kuchen", "--example", "--set", "anzahlreihen=2"});
    settings.dpi = 100;
    const PictureResult png = exportPicture(pie, PictureFormat::Png, settings);
    ASSERT_TRUE(png.ok()) << png.message;
    QImage image;
    ASSERT_TRUE(image.loadFromData(QByteArray::fromStdString(png.bytes), "PNG"));
    EXPECT_GT(image.width(), 100);
    const PictureResult svg = exportPicture(pie, PictureFormat::Svg, settings);
    ASSERT_TRUE(svg.ok()) << svg.message;
    QXmlStreamReader xml(QByteArray::fromStdString(svg.bytes));
    int elements = 0;
    while (!xml.atEnd())
        elements += xml.readNext() == QXmlStreamReader::StartElement ? 1 : 0;
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(elements, 10);
    const PictureResult eps = exportPicture(pie, PictureFormat::Eps, settings);
    ASSERT_TRUE(eps.ok()) << eps.message;
    EXPECT_EQ(eps.bytes.rfind("%!PS-Adobe-3.0 EPSF-3.0", 0), 0u);
    EXPECT_THAT(eps.bytes, HasSubstr("%%BoundingBox:"));
}

// A caption that tells TeX to \input a file from the test folder passes the test either way: as a
// TeX error, or as a PDF whose text lacks that file's content.
TEST_F(Pictures, TexReadsNoFileOutsideItsFolder) {
    const std::string secret = save("geheim.txt", "GEHEIMNIS-4711\n");
    const std::string leaking =
        code({"Balken", "--example", "--set", "name=\\input{" + secret + "}"});
    const PictureResult pdf = exportPicture(leaking, PictureFormat::Pdf, settings);
    if (pdf.ok())
        EXPECT_THAT(tool({"pdftotext", save("leak.pdf", pdf.bytes), "-"}),
                    ::testing::Not(HasSubstr("GEHEIMNIS")));
    else
        EXPECT_EQ(pdf.problem, PictureResult::Problem::TexError) << pdf.message;
}

// A macro that expands to itself never ends. With a 2 s limit, the run must report TimedOut with
// the limit in its message and return within 8 s.
TEST_F(Pictures, ALoopingMacroEndsAtTheLimitWithAMessage) {
    settings.timeLimit = std::chrono::seconds(2);
    const auto start = std::chrono::steady_clock::now();
    const PictureResult looping =
        previewPage(code({"Balken", "--example", "--set", "xachse=\\def\\x{\\x}\\x"}), settings);
    EXPECT_EQ(looping.problem, PictureResult::Problem::TimedOut);
    EXPECT_THAT(looping.message, HasSubstr("länger als 2 s"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

// The same endless macro runs on a second thread with a 30 s limit. The shared flag is set 300 ms
// later, and the run must end as Cancelled within 2 s with no bytes. result is read only after
// join.
TEST_F(Pictures, ANewerRequestCancelsTheRunningOne) {
    std::atomic<bool> cancel = false;
    settings.cancel = &cancel;
    settings.timeLimit = std::chrono::seconds(30);
    PictureResult result;
    std::thread running([&] {
        result = previewPage(code({"Balken", "--example", "--set", "xachse=\\def\\x{\\x}\\x"}),
                             settings);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto asked = std::chrono::steady_clock::now();
    cancel = true;
    running.join();
    EXPECT_EQ(result.problem, PictureResult::Problem::Cancelled);
    EXPECT_TRUE(result.bytes.empty()); // nothing of the old run comes back
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2));
}

// result.line counts from 1 in the generated code, so entry line - 1 must hold the undefined
// macro.
TEST_F(Pictures, ALatexErrorNamesItsMessageAndLine) {
    const std::string broken = code({"Punkt", "--example", "--set", "name=A \\undefiniert B"});
    const PictureResult result = previewPage(broken, settings);
    ASSERT_EQ(result.problem, PictureResult::Problem::TexError);
    EXPECT_THAT(result.message, HasSubstr("Undefined control sequence"));
    // The line of the caption in the code the user sees.
    const auto lines = splitLines(broken);
    ASSERT_GT(result.line, 0);
    ASSERT_LE(static_cast<std::size_t>(result.line), lines.size());
    EXPECT_THAT(lines[static_cast<std::size_t>(result.line) - 1], HasSubstr("\\undefiniert"));
}

// runGenerateCommand returns 0 and writes the file on success, and returns 1 on a LaTeX error
// without creating the output. It returns 2 when PATH leads to no TeX tools.
TEST_F(Pictures, TheCommandWritesPicturesAndSaysWhatStoppedIt) {
    std::ostringstream out, err;
    const std::string pdf = (folder / "balken.pdf").string();
    EXPECT_EQ(runGenerateCommand({"Balken", "--example", "--output", pdf}, out, err), 0)
        << err.str();
    EXPECT_EQ(readFile(pdf).rfind("%PDF", 0), 0u);

    std::ostringstream out1, err1;
    const std::string broken = (folder / "kaputt.png").string();
    EXPECT_EQ(
        runGenerateCommand(
            {"Balken", "--example", "--set", "name=\\undefiniert", "--output", broken}, out1, err1),
        1);
    EXPECT_THAT(err1.str(), HasSubstr("LaTeX-Fehler in Zeile"));
    EXPECT_FALSE(fs::exists(broken));

    // Without TeX Live: status 2, and what to install.
    const std::string path = std::getenv("PATH");
    ::setenv("PATH", (folder / "leer").c_str(), 1);
    std::ostringstream out2, err2;
    // PATH names a folder that does not exist. It is restored before any check, so a failing
    // expectation cannot leave it changed.
    const int status =
        runGenerateCommand({"Balken", "--example", "--output", pdf + ".eps"}, out2, err2);
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(status, 2);
    EXPECT_THAT(err2.str(), HasSubstr("texlive-latex-recommended"));
}
