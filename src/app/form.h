#pragma once
// The Form: the main window's state without widgets.
//
// Every control that matters is a plain value here, and every handler of the
// window is a method with the window's name (anzahlreihenChange, TabSheet5Show,
// dreidClick, Button3Click, ...). The controls come from the one table of
// app/control_table.h and live in a ControlEngine, whose setters run a
// control's handler only when its value really changes; the handler chains
// of the window follow from that rule. The chart tabs come from the table of
// app/chart_tabs.h. The Form tells its observer what changed; the Qt view and
// the `generate` command both drive it. It includes no Qt header.

#include "app/control_engine.h"
#include "app/desktop_ports.h"
#include "app/local_file_store.h"
#include "base/lines.h"
#include "base/version.h"
#include "charts/settings.h"
#include "table/data_table.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace grafolin {

enum class Page { Diagrammdaten, LatexCode };

class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void controlChanged(const std::string& /*name*/) {}
    virtual void tableChanged() {}
    virtual void selectionChanged() {}
    virtual void chartTabsChanged() {}
    virtual void pageChanged() {}
    virtual void memoChanged() {}
    virtual void codeGenerated() {} // "Generieren!" wrote new code into the memo
    virtual void aboutBoxChanged() {}
    virtual void closeRequested() {}
    virtual void statusMessage(const std::string& /*utf8*/) {} // for the status bar
    virtual void dataFileChanged() {} // a data file was opened or saved: its name, no changes
    // A generation stopped at this cell, or at this edit: show it.
    virtual void errorAtCell(int /*col*/, int /*row*/) {}
    virtual void errorAtControl(const std::string& /*name*/) {}
};

class Form {
public:
    static constexpr const char* title = programTitle;

    Form(); // FormCreate

    void setObserver(FormObserver* observer) { m_observer = observer; }
    void setErrorSink(ErrorSink* sink) { m_errorSink = sink; }
    void setClipboard(Clipboard* clipboard) { m_clipboard = clipboard; }
    void setFileDialogs(FileDialogs* dialogs) { m_dialogs = dialogs; }
    void setFileStore(FileStore* store) { m_files = store; }
    void setWorkRunner(WorkRunner* runner) { m_runner = runner; }
    void setQuestions(Questions* questions) { m_questions = questions; }

    // --- Controls (read-only; values change through the setters) --------
    const EditControl* edit(const std::string& name) const { return m_controls.edit(name); }
    const ListControl* list(const std::string& name) const { return m_controls.list(name); }
    const CheckControl* check(const std::string& name) const { return m_controls.check(name); }
    const EditControl& editRef(const std::string& name) const { return m_controls.editRef(name); }
    const ListControl& listRef(const std::string& name) const { return m_controls.listRef(name); }
    const CheckControl& checkRef(const std::string& name) const {
        return m_controls.checkRef(name);
    }
    std::vector<std::string> controlNames() const { return m_controls.names(); }

    // The setters: each runs the control's handler only on a real change and
    // returns whether the value changed.
    bool setText(const std::string& name, const std::string& text) {
        return m_controls.setText(name, text);
    }
    bool setIndex(const std::string& name, int index) { return m_controls.setIndex(name, index); }
    bool setChecked(const std::string& name, bool checked) {
        return m_controls.setChecked(name, checked);
    }
    void setVisible(const std::string& name, bool visible) { m_controls.setVisible(name, visible); }
    void setEnabled(const std::string& name, bool enabled) { m_controls.setEnabled(name, enabled); }

    // A user's actions on controls.
    void typeText(const std::string& name, const std::string& typed); // replaces the text
    void leaveEdit(const std::string& name);                          // OnExit
    bool selectEntry(const std::string& name, const std::string& entryText);
    // Choosing an entry from an edit's drop-down runs its change handler,
    // also when the text stays the same.
    void chooseChoice(const std::string& name, const std::string& entryText);
    void clickCheck(const std::string& name); // a check box or a menu check item

    // --- Table ------------------------------------------------------------
    const DataTable& table() const { return m_table; }
    // The one way text enters a cell: typing, paste and undo. A cell never
    // holds ";", a tab or a line break; a value cell keeps only digits, "-"
    // and the decimal comma ("." becomes ",").
    void setCell(int col, int row, const std::string& text);
    std::optional<char> gridKeyPress(char typed); // also moves on Enter
    void gridSelectCell(int col, int row);
    const std::string& spalte() const { return m_spalte; }
    const std::string& Zeile() const { return m_zeile; }

    // Blocks of cells, as a spreadsheet edits them. A pasted block starts at
    // (col, row), grows the table within its limits, and reads numbers as a
    // German user means them; a value cell whose text is no number then
    // stays as it was. Returns how many cells were skipped so.
    int pasteBlock(int col, int row, const std::string& utf8Text);
    std::string copyBlock(int col0, int row0, int col1, int row1) const; // UTF-8, tab separated
    void clearBlock(int col0, int row0, int col1, int row1);
    void insertRow(int row);
    void deleteRow(int row);
    void insertColumn(int col);
    void deleteColumn(int col);

    // The table with its sizes, to take back a change (undo).
    struct TableState {
        DataTable table;
        std::string anzahl, anzahlreihen;
        bool operator==(const TableState& other) const {
            return table == other.table && anzahl == other.anzahl &&
                   anzahlreihen == other.anzahlreihen;
        }
    };
    TableState tableState() const;
    void restoreTableState(const TableState& state);

    // The data file the table came from or went to, UTF-8; empty if none.
    const std::string& dataFilePath() const { return m_dataFilePath; }

    // --- Pages and chart tabs ---------------------------------------------
    Page page() const { return m_page; }
    void showPage(Page page);
    ChartTab currentChartTab() const { return m_currentTab; }
    std::vector<ChartTab> chartTabRow() const;
    void clickChartTab(ChartTab tab); // the show handler and PageControl2Change run
    // Keeps the current chart tab current when a setting takes it out of the
    // tab row, instead of handing over to its neighbour (`generate`).
    void holdCurrentChartTab() { m_holdCurrentTab = true; }

    // --- Handlers of the window -------------------------------------------
    void FormShow(); // the first display
    void FormActivate();
    void anzahlChange();
    void anzahlreihenChange();
    void PageControl2Change();
    void TabSheet4Show();
    void TabSheet5Show();
    void TabSheet6Show();
    void TabSheet7Show();
    void TabSheet8Show();
    void xachseChange();
    void yachseChange();
    void xachsepunktChange();
    void yachsepunktChange();
    void xachseExit();
    void yachseExit();
    void balken2xachseExit();
    void balken2yachseExit();
    void xachsepunktExit();
    void yachsepunktExit();
    void kursxachseExit();
    void kursyachseExit();
    void balken2werteChange();
    void dreidClick();
    void saeulenClick();
    void dreidIIClick();
    void saeulen2Click();
    void flaechefuellenClick();
    void datenpunkteClick();
    void kurveClick();
    void verbindenpunktClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void clickGenerate(ChartTab tab); // the "Generieren!" button of that tab
    void pressGenerate();             // "Generieren!" of the current chart tab
    // Enter in a control that does not use it: the default button "Generieren!".
    // Pressed in an edit, the edit is left first (its exit handler runs), so
    // that the result equals a click on "Generieren!".
    void returnPressed(const std::string& inEdit = {});

    // Menus
    void Dateiffnen1Click();
    void Datenspeichern1Click();
    void LatexDateiexportieren1Click();
    void Beenden1Click();
    void Beispieldateiladen1Click();
    void Info1Click();
    void Bildexportieren1Click(); // "Bild exportieren…": the chart as PDF, PNG, SVG or EPS
    void Form2Deactivate();
    bool aboutBoxVisible() const { return m_aboutVisible; }

    // Loads a data file as "Datei öffnen" does after its dialog; false when
    // the file could not be read or holds no line (the error sink was told).
    // `path` is the file system's name, UTF-8.
    bool loadDataFile(const std::string& path);

    // --- Results -----------------------------------------------------------
    // The memo's text: its lines, each ended by "\n".
    const std::string& memoText() const;
    std::vector<std::string> memo() const { return splitLines(memoText()); }
    // Hands the memo's text over, leaving the memo empty (for the command,
    // which ends with it).
    std::string takeMemoText() {
        memoText();
        return std::move(m_memoText);
    }
    void setMemoText(const std::string& latin1Text); // the user edits the memo
    // The user edits the memo of a view; its text is read from the view only
    // when it is needed, so that typing costs the same for any size.
    void memoEdited(std::function<std::string()> latin1Text);
    const std::string& polygonLabel() const { return m_polygonLabel; }

    // The settings of a generation, read from the controls now.
    Settings settings() const;

    // The code "Generieren!" would write now for the current chart tab, or
    // the message it would stop with, without touching the memo, the
    // clipboard or the page: what the preview and the picture export show.
    // Where a generation's message stands: the cell or the edit whose text it
    // quotes, as "Zeile 3, Spalte "Rovero"" or "Feld "Höhe [cm]"" (UTF-8).
    struct ErrorPlace {
        int col = -1, row = -1;
        std::string control;
        std::string description;
    };
    std::optional<ErrorPlace> errorPlace(const std::string& latin1Message) const;

    struct CurrentCode {
        std::string text;                 // Latin-1, lines ended by "\n"
        std::optional<std::string> error; // UTF-8
    };
    CurrentCode currentCode() const;

private:
    void setChartTabInRow(ChartTab tab, bool inRow);
    void makeCurrent(ChartTab tab);
    void generateChart(ChartTab chart);
    void runWork(const std::string& utf8Title, std::function<void()> work,
                 std::function<void()> done);
    void report(const std::string& latin1Message);
    void reportUtf8(const std::string& utf8Message);
    void warn(const std::string& utf8Message);
    void status(const std::string& utf8Message) {
        notify(&FormObserver::statusMessage, utf8Message);
    }
    void ensureSize(int cols, int rows);
    void copyCaption(const std::string& from, std::initializer_list<const char*> to);
    void setMemo(std::string latin1Text);
    bool saveFile(const std::string& path, const std::string& bytes);
    std::string proposedFileName() const;
    FileStore& files() { return m_files ? *m_files : m_localFiles; }

    template <typename Event, typename... Args> void notify(Event event, const Args&... args) {
        if (m_observer)
            (m_observer->*event)(args...);
    }

    ControlEngine m_controls;
    DataTable m_table;
    std::string m_spalte = "spalte";
    std::string m_zeile = "spalte";
    Page m_page = Page::Diagrammdaten;
    ChartTab m_currentTab = ChartTab::Balken2;
    bool m_holdCurrentTab = false;
    std::map<ChartTab, bool> m_tabInRow;
    mutable std::string m_memoText;
    mutable std::function<std::string()> m_editedMemo;
    std::string m_polygonLabel;
    bool m_aboutVisible = false;

    FormObserver* m_observer = nullptr;
    ErrorSink* m_errorSink = nullptr;
    Clipboard* m_clipboard = nullptr;
    FileDialogs* m_dialogs = nullptr;
    FileStore* m_files = nullptr;
    LocalFileStore m_localFiles;
    WorkRunner* m_runner = nullptr;
    Questions* m_questions = nullptr;
    bool m_memoIsCode = false; // the memo holds what "Generieren!" wrote
    std::string m_dataFilePath;
    std::map<std::string, std::string> m_lastNumber; // of the size boxes, while one is empty
};

} // namespace grafolin
