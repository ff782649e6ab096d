// The file commands of the window: data files, the example table and the
// .tex export. Files are Latin-1, every line ended by CR LF. Paths are the
// file system's names (UTF-8); they reach the code only as the chart name,
// converted to Latin-1.

#include "app/form.h"

#include "base/text.h"
#include "latex/escape.h"
#include "render/picture.h"
#include "table/data_file.h"
#include "table/delimited_text.h"
#include "table/example_table.h"

#include <algorithm>
#include <memory>

namespace grafolin {

namespace {

std::string tooManyRows() {
    return "Die Datei hat mehr als " + std::to_string(DataTable::maxRows - 1) +
           " Datenzeilen; nur die ersten " + std::to_string(DataTable::maxRows - 1) +
           " werden verwendet.";
}

std::string tooManyColumns() {
    return "Die Datei hat mehr als " + std::to_string(DataTable::maxCols - 1) +
           " Datenspalten; nur die ersten " + std::to_string(DataTable::maxCols - 1) +
           " werden verwendet.";
}

} // namespace

// The name a save dialog proposes: the chart name as it reads.
std::string Form::proposedFileName() const {
    return utf8FromLatin1(unescapeLatex(editRef("name").text));
}

bool Form::saveFile(const std::string& path, const std::string& bytes) {
    const WriteResult written = files().write(path, bytes);
    if (written.ok)
        return true;
    reportUtf8("Datei " + path + " kann nicht erstellt werden: " + written.reason);
    return false;
}

void Form::Datenspeichern1Click() {
    if (m_table.cell(0, 0).empty())
        setCell(0, 0, "-");
    if (!m_dialogs)
        return;
    const auto path =
        m_dialogs->saveFileName("Text-Datei (*.txt)|*.txt", "txt", proposedFileName());
    if (!path)
        return;
    setMemo(joinLinesLf(dataFileLines(m_table)));
    m_memoIsCode = false;
    if (saveFile(*path, toCrLf(memoText()))) {
        m_dataFilePath = *path;
        notify(&FormObserver::dataFileChanged);
        status("Gespeichert: " + path->substr(path->find_last_of('/') + 1));
    }
}

void Form::Dateiffnen1Click() {
    if (!m_dialogs)
        return;
    if (const auto path = m_dialogs->openFileName("Tabellen|*.txt *.csv *.tsv"))
        loadDataFile(*path);
}

bool Form::loadDataFile(const std::string& path) {
    const ReadResult content = files().read(path);
    switch (content.problem) {
    case ReadResult::Problem::None:
        break;
    case ReadResult::Problem::CannotOpen:
        reportUtf8("Datei " + path + " kann nicht geöffnet werden" +
                   (content.reason.empty() ? "" : ": " + content.reason));
        return false;
    case ReadResult::Problem::NotAFile:
        reportUtf8("Die Datei " + path + " ist keine gewöhnliche Datei.");
        return false;
    case ReadResult::Problem::TooLarge:
        reportUtf8("Die Datei " + path + " ist größer als " +
                   std::to_string(LocalFileStore::maxFileSize >> 20) +
                   " MiB und wird nicht geöffnet.");
        return false;
    }
    // A NUL byte never stands in text: this is some other kind of file.
    if (content.bytes.find('\0') != std::string::npos) {
        reportUtf8("Die Datei " + path + " ist keine Textdatei.");
        return false;
    }
    // Grafolin's own file (";", Latin-1) loads exactly as it always has;
    // CSV and TSV exports of other programs are read as they write them.
    const TextFileKind kind = detectTextFile(content.bytes);
    const std::string text = latin1Text(content.bytes, kind);
    std::vector<std::string> lines = splitLines(text);
    if (lines.empty()) {
        reportUtf8("Die Datei " + path + " enthält keine Daten.");
        return false;
    }
    const ParsedDataFile parsed =
        parseDataFile(kind.separator == ';' ? lines : dataFileLinesOf(text, kind));
    const DataTable& loaded = parsed.table;
    setMemo(joinLinesLf(lines));
    m_memoIsCode = false;

    const int series = loaded.colCount() - 1;
    if (series <= 2) {
        setEnabled("farben", true);
    } else {
        setIndex("farben", 0);
        setEnabled("farben", false);
    }

    // The file is the whole table: nothing of the previous table survives.
    m_table = loaded;
    notify(&FormObserver::tableChanged);
    m_controls.setTextAndRun("anzahl", std::to_string(loaded.rowCount()));
    m_controls.setTextAndRun("anzahlreihen", std::to_string(loaded.colCount()));
    // The loaded series names stay as they are, also empty ones.
    for (int j = 0; j < loaded.colCount(); ++j)
        m_table.setCell(j, 0, loaded.cell(j, 0));
    notify(&FormObserver::tableChanged);
    // The name comes from the file, not from the user's LaTeX: it prints as
    // it reads, also with "_", "&" or "%" in it.
    setText("name", escapeLatex(latin1(chartNameFromPath(path), Unmappable::Drop)));
    showPage(Page::Diagrammdaten);
    m_dataFilePath = path;
    notify(&FormObserver::dataFileChanged);
    const std::string fileName = path.substr(path.find_last_of('/') + 1);
    status("Geöffnet: " + fileName + " (" + describe(kind) + ")");
    if (parsed.rowsCut)
        warn(tooManyRows());
    if (parsed.colsCut)
        warn(tooManyColumns());
    return true;
}

void Form::Beispieldateiladen1Click() {
    m_controls.setTextAndRun("anzahl", std::to_string(exampleRowCount));
    m_controls.setTextAndRun("anzahlreihen", std::to_string(exampleColCount));
    writeExampleTable(m_table);
    notify(&FormObserver::tableChanged);
    showPage(Page::Diagrammdaten);
}

void Form::LatexDateiexportieren1Click() {
    if (!m_dialogs)
        return;
    // After "Daten speichern" or "Datei öffnen" the memo shows the data file.
    if (!m_memoIsCode && m_questions &&
        !m_questions->askYesNo(
            "Der Bereich Latex-Code enthält keinen erzeugten Code. Trotzdem exportieren?"))
        return;
    const auto chosen =
        m_dialogs->saveFileName("LaTex-Datei (*.tex)|*.tex", "tex", proposedFileName());
    if (!chosen)
        return;
    const std::string path = chosen->find(".tex") != std::string::npos ? *chosen : *chosen + ".tex";
    // The file's bytes in the encoding its preamble declares.
    saveFile(path, settings().frame.utf8 ? toCrLf(utf8FromLatin1(memoText())) : toCrLf(memoText()));
}

} // namespace grafolin

namespace grafolin {

void Form::Bildexportieren1Click() {
    if (!m_dialogs)
        return;
    const CurrentCode current = currentCode();
    if (current.error) {
        reportUtf8(*current.error);
        return;
    }
    const auto chosen = m_dialogs->saveFileName(
        "PDF-Datei (*.pdf)|*.pdf|PNG-Bild (*.png)|*.png|SVG-Grafik (*.svg)|*.svg|"
        "EPS-Datei (*.eps)|*.eps",
        "pdf", proposedFileName());
    if (!chosen)
        return;
    std::string path = *chosen;
    auto format = pictureFormatOf(path);
    if (!format) {
        path += ".pdf";
        format = PictureFormat::Pdf;
    }
    PictureSettings settings;
    if (*format == PictureFormat::Png) {
        const auto dpi = m_dialogs->pictureResolution(300);
        if (!dpi)
            return;
        settings.dpi = *dpi;
    }
    auto picture = std::make_shared<PictureResult>();
    runWork(
        "Bild wird erzeugt",
        [picture, code = current.text, format = *format, settings] {
            *picture = exportPicture(code, format, settings);
        },
        [this, picture, path] {
            if (!picture->ok()) {
                reportUtf8(picture->message);
                return;
            }
            saveFile(path, picture->bytes);
        });
}

} // namespace grafolin
