#pragma once
// The Form: the main window's state without widgets.
//
// Every control that matters is a plain value here, and every handler of the
// window is a method with the window's name (anzahlreihenChange, TabSheet5Show,
// dreidClick, Button3Click, ...). Controls are set through one setter per
// kind, which runs the control's change or click handler only when the value
// really changes; the handler chains of the window follow from that rule.
// The Form tells its observer what changed; the Qt view and the `generate`
// command both drive it. It includes no Qt header.

#include "app/controls.h"
#include "charts/settings.h"
#include "table/data_table.h"

#include <functional>
#include <map>
#include <memory>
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
    virtual void aboutBoxChanged() {}
    virtual void closeRequested() {}
};

class ErrorSink {
public:
    virtual ~ErrorSink() = default;
    virtual void showError(const std::string& latin1Message) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const std::string& latin1Text) = 0;
};

// Open and save dialogs; an empty result means the user cancelled.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<std::string> openFileName(const std::string& filter) = 0;
    virtual std::optional<std::string> saveFileName(const std::string& filter,
                                                    const std::string& defaultExtension,
                                                    const std::string& proposedName) = 0;
};

// Reads and writes whole files; a write never leaves half a file behind.
class FileStore {
public:
    virtual ~FileStore() = default;
    virtual std::optional<std::string> read(const std::string& path) = 0;
    virtual bool write(const std::string& path, const std::string& bytes) = 0;
};

// The standard library's file store: writes go to a temporary file that is
// renamed over the target.
class LocalFileStore : public FileStore {
public:
    std::optional<std::string> read(const std::string& path) override;
    bool write(const std::string& path, const std::string& bytes) override;
};

class Form {
public:
    static constexpr const char* title = "Quarvels Tabulon1 - Grafolin 0.5.12";

    Form(); // FormCreate

    void setObserver(FormObserver* observer) { m_observer = observer; }
    void setErrorSink(ErrorSink* sink) { m_errorSink = sink; }
    void setClipboard(Clipboard* clipboard) { m_clipboard = clipboard; }
    void setFileDialogs(FileDialogs* dialogs) { m_dialogs = dialogs; }
    void setFileStore(FileStore* store) { m_files = store; }

    // --- Controls -------------------------------------------------------
    EditControl* edit(const std::string& name);
    ListControl* list(const std::string& name);
    CheckControl* check(const std::string& name);
    const EditControl& editRef(const std::string& name) const;
    const ListControl& listRef(const std::string& name) const;
    const CheckControl& checkRef(const std::string& name) const;
    std::vector<std::string> controlNames() const;

    // The setters: each runs the control's handler only on a real change and
    // returns whether the value changed.
    bool setText(const std::string& name, const std::string& text);
    bool setIndex(const std::string& name, int index);
    bool setChecked(const std::string& name, bool checked);
    void setVisible(const std::string& name, bool visible);
    void setEnabled(const std::string& name, bool enabled);

    // A user's actions on controls.
    void typeText(const std::string& name, const std::string& typed); // replaces the text
    void leaveEdit(const std::string& name);                          // OnExit
    bool selectEntry(const std::string& name, const std::string& entryText);
    // Choosing an entry from an edit's drop-down runs its change handler,
    // also when the text stays the same.
    void chooseChoice(const std::string& name, const std::string& entryText);
    void clickCheck(const std::string& name); // a check box or a menu check item
    std::optional<char> keyPress(const std::string& name, char typed) const;

    // --- Table ------------------------------------------------------------
    const DataTable& table() const { return m_table; }
    void setCell(int col, int row, const std::string& text); // as the user edits it
    std::optional<char> gridKeyPress(char typed);            // also moves on Enter
    void gridSelectCell(int col, int row);
    const std::string& spalte() const { return m_spalte; }
    const std::string& Zeile() const { return m_zeile; }

    // --- Pages and chart tabs ---------------------------------------------
    Page page() const { return m_page; }
    void showPage(Page page);
    ChartTab currentChartTab() const { return m_currentTab; }
    bool chartTabInRow(ChartTab tab) const;
    std::vector<ChartTab> chartTabRow() const;
    void clickChartTab(ChartTab tab); // the show handler and PageControl2Change run

    // --- Handlers of the window -------------------------------------------
    void FormShow(); // the first display
    void FormActivate();
    void anzahlChange();
    void anzahlreihenChange();
    void farbenChange();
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
    void returnPressed();

    // Menus
    void Dateiffnen1Click();
    void Datenspeichern1Click();
    void LatexDateiexportieren1Click();
    void Beenden1Click();
    void Beispieldateiladen1Click();
    void Info1Click();
    void Form2Deactivate();
    bool aboutBoxVisible() const { return m_aboutVisible; }

    // Loads a data file as "Datei öffnen" does after its dialog; false when
    // the file could not be read or holds no line (the error sink was told).
    bool loadDataFile(const std::string& path);

    // --- Results -----------------------------------------------------------
    const std::vector<std::string>& memo() const { return m_memo; }
    void setMemoText(const std::string& latin1Text); // the user edits the memo
    std::string memoText() const;                    // lines joined by "\n"
    const std::vector<std::string>& schraffur() const { return m_schraffur; }
    const std::string& polygonLabel() const { return m_polygonLabel; }

    // The settings of a generation, read from the controls now.
    Settings settings() const;

private:
    struct Handlers {
        std::function<void()> change;
        std::function<void()> exit;
    };

    Control& control(const std::string& name);
    void addEdit(const std::string& name, std::string text, KeyRule rule = KeyRule::Any);
    void addList(const std::string& name, std::vector<std::string> entries, int index,
                 bool radio = false);
    void addCheck(const std::string& name, bool checked, bool menuItem = false);
    void bind();
    void runChange(const std::string& name);
    void setTextAndRun(const std::string& name, const std::string& text);
    void setChartTabInRow(ChartTab tab, bool inRow);
    void makeCurrent(ChartTab tab);
    void runShowHandler(ChartTab tab);
    void reloadStylePalette();
    void generateChart(ChartTab chart);
    void report(const std::string& latin1Message);
    void copyCaption(const std::string& from, std::initializer_list<const char*> to);
    void setMemo(std::vector<std::string> lines);
    bool saveFile(const std::string& path, const std::string& bytes);
    FileStore& files() { return m_files ? *m_files : m_localFiles; }

    void notifyControl(const std::string& name) {
        if (m_observer)
            m_observer->controlChanged(name);
    }
    void notifyTable() {
        if (m_observer)
            m_observer->tableChanged();
    }

    std::map<std::string, EditControl> m_edits;
    std::map<std::string, ListControl> m_lists;
    std::map<std::string, CheckControl> m_checks;
    std::map<std::string, Handlers> m_handlers;

    DataTable m_table;
    std::string m_spalte = "spalte";
    std::string m_zeile = "spalte";
    Page m_page = Page::Diagrammdaten;
    ChartTab m_currentTab = ChartTab::Balken2;
    std::map<ChartTab, bool> m_tabInRow;
    std::vector<std::string> m_memo;
    std::vector<std::string> m_schraffur;
    std::string m_polygonLabel;
    bool m_aboutVisible = false;

    FormObserver* m_observer = nullptr;
    ErrorSink* m_errorSink = nullptr;
    Clipboard* m_clipboard = nullptr;
    FileDialogs* m_dialogs = nullptr;
    FileStore* m_files = nullptr;
    LocalFileStore m_localFiles;
};

} // namespace grafolin
