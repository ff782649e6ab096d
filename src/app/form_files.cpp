// The file commands of the window: data files, the example table and the
// .tex export. Files are Latin-1, every line ended by CR LF.

#include "app/form.h"

#include "latex/errors.h"
#include "latex/text.h"
#include "table/data_file.h"
#include "table/example_table.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace grafolin {

std::optional<std::string> LocalFileStore::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return content.str();
}

bool LocalFileStore::write(const std::string& path, const std::string& bytes) {
    // Write beside the target, then rename over it: a failed save leaves the
    // old file as it was.
    const std::string temporary = path + ".grafolin-" + std::to_string(::getpid()) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool Form::saveFile(const std::string& path, const std::string& bytes) {
    if (files().write(path, bytes))
        return true;
    report(latin1("Datei ") + path + latin1(" kann nicht erstellt werden"));
    return false;
}

void Form::Datenspeichern1Click() {
    if (m_table.cell(0, 0).empty())
        setCell(0, 0, "-");
    if (!m_dialogs)
        return;
    const auto path =
        m_dialogs->saveFileName("Text-Datei (*.txt)|*.txt", "txt", editRef("name").text);
    if (!path)
        return;
    setMemo(dataFileLines(m_table));
    saveFile(*path, joinLinesCrLf(m_memo));
}

void Form::Dateiffnen1Click() {
    if (!m_dialogs)
        return;
    if (const auto path = m_dialogs->openFileName("Text-Dateien|*.txt"))
        loadDataFile(*path);
}

bool Form::loadDataFile(const std::string& path) {
    const auto content = files().read(path);
    if (!content) {
        report(latin1("Datei ") + path + latin1(" kann nicht geöffnet werden"));
        return false;
    }
    std::vector<std::string> lines = splitLines(*content);
    DataTable loaded;
    try {
        loaded = parseDataFile(lines, path);
    } catch (const GrafolinError& e) {
        report(e.what());
        return false;
    }
    setMemo(std::move(lines));

    const int series = loaded.colCount() - 1;
    if (series <= 2) {
        setEnabled("farben", true);
    } else {
        setIndex("farben", 0);
        setEnabled("farben", false);
    }

    // The file is the whole table: nothing of the previous table survives.
    m_table = loaded;
    notifyTable();
    setTextAndRun("anzahl", std::to_string(std::min(loaded.rowCount(), DataTable::maxRows)));
    setTextAndRun("anzahlreihen", std::to_string(loaded.colCount()));
    // The loaded series names stay as they are, also empty ones.
    for (int j = 0; j < loaded.colCount(); ++j)
        m_table.setCell(j, 0, loaded.cell(j, 0));
    notifyTable();
    setText("name", chartNameFromPath(path));
    showPage(Page::Diagrammdaten);
    return true;
}

void Form::Beispieldateiladen1Click() {
    setTextAndRun("anzahl", std::to_string(exampleRowCount));
    setTextAndRun("anzahlreihen", std::to_string(exampleColCount));
    writeExampleTable(m_table);
    notifyTable();
    showPage(Page::Diagrammdaten);
}

void Form::LatexDateiexportieren1Click() {
    if (!m_dialogs)
        return;
    const auto chosen =
        m_dialogs->saveFileName("LaTex-Datei (*.tex)|*.tex", "tex", editRef("name").text);
    if (!chosen)
        return;
    const std::string path = chosen->find(".tex") != std::string::npos ? *chosen : *chosen + ".tex";
    saveFile(path, joinLinesCrLf(m_memo));
}

} // namespace grafolin
