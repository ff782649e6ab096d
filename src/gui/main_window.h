#pragma once
// The main window `Form1`: a thin Qt view of the Form. Each widget is bound
// to a Form control by the control's name: a user action calls the Form, a
// Form change updates the widget under a QSignalBlocker. No rule of the
// window lives here.

#include "app/form.h"
#include "gui/qt_services.h"
#include "render/picture.h"

#include <QMainWindow>

#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

class QAction;
class QActionGroup;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QTimer;
class QUndoStack;
class QMenu;

namespace grafolin {

class AboutBox;
class PreviewPanel;
class GridModel;
class GridView;

// What the window reaches the desktop through; tests stand in for any part.
struct DesktopServices {
    ErrorSink* errors = nullptr;
    Clipboard* clipboard = nullptr;
    FileDialogs* dialogs = nullptr;
    FileStore* files = nullptr;
    LinkOpener* links = nullptr;
    Questions* questions = nullptr;
    bool preview = true; // the live preview; tests that need no TeX switch it off
};

class MainWindow : public QMainWindow, private FormObserver {
    Q_OBJECT
public:
    explicit MainWindow(DesktopServices services = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    Form& form() { return m_form; }
    AboutBox* aboutBox() const { return m_about; }

    // Opens a data file as "Datei öffnen" does, after asking about unsaved
    // changes (`grafolin FILE`, a dropped file, "Zuletzt geöffnet").
    void openDataFile(const std::string& path);
    QUndoStack* undoStack() const { return m_undo; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // FormObserver
    void controlChanged(const std::string& name) override;
    void tableChanged() override;
    void selectionChanged() override;
    void chartTabsChanged() override;
    void pageChanged() override;
    void memoChanged() override;
    void codeGenerated() override;
    void statusMessage(const std::string& utf8) override;
    void errorAtCell(int col, int row) override;
    void errorAtControl(const std::string& name) override;
    void dataFileChanged() override;
    void aboutBoxChanged() override;
    void closeRequested() override;

    void buildMenus();
    void buildEditing(QMenu* edit);
    // Undo: every change of the table, whatever made it, becomes one step.
    void commitTableChange();
    // Asks about unsaved changes; false when the user cancels.
    bool maySetTableAside();
    void updateTitle();
    void rememberRecentFile(const std::string& path);
    void fillRecentFiles();
    // The selected block of the grid: first and last column and row.
    QRect selectedBlock() const;
    QWidget* buildDataPage();
    QWidget* buildChartArea();
    QWidget* buildTabPage(ChartTab tab);
    QWidget* layoutGroup(ChartTab tab);

    // The widget of a control, made by the control's kind and bound to it.
    QWidget* bind(const char* name);
    // A label with the control's caption that comes and goes with it.
    QLabel* captionOf(const char* name);
    QLineEdit* bindEdit(const std::string& name);
    QComboBox* bindSizeBox(const std::string& name);
    QComboBox* bindList(const std::string& name);
    QWidget* bindRadioGroup(const std::string& name);
    QWidget* bindCheck(const std::string& name);
    void bindEditor(const std::string& name, QLineEdit* editor);
    void addCompanion(const std::string& name, QWidget* companion);
    void refreshControl(const std::string& name);
    void refreshAll();

    // The preview: started about 300 ms after the last change, at once after
    // "Generieren!"; a newer start cancels the run under way.
    void schedulePreview();
    void startPreview();
    void showPreviewResult(quint64 sequence, const PictureResult& result, const std::string& code);
    void setPreviewVisible(bool visible);
    void showCodeLine(int line);

    Form m_form;
    MessageBoxSink m_defaultErrors{this};
    SystemClipboard m_defaultClipboard;
    QtFileDialogs m_defaultDialogs{this};
    LocalFileStore m_defaultFiles;
    DesktopLinkOpener m_defaultLinks;
    ThreadWorkRunner m_runner{this};
    MessageBoxQuestions m_defaultQuestions{this};

    std::map<std::string, QWidget*> m_widgets;
    std::map<std::string, std::vector<QWidget*>> m_companions;
    std::map<std::string, QAction*> m_menuChecks;
    std::map<std::string, QButtonGroup*> m_radioGroups;
    std::map<std::string, QActionGroup*> m_menuRadios;

    QTabWidget* m_pages = nullptr;
    QTabBar* m_chartTabs = nullptr;
    QStackedWidget* m_chartPages = nullptr;
    QLabel* m_sizeCaption = nullptr;
    GridModel* m_gridModel = nullptr;
    GridView* m_grid = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    PreviewPanel* m_preview = nullptr;
    QAction* m_previewAction = nullptr;
    QTimer* m_previewTimer = nullptr;
    QUndoStack* m_undo = nullptr;
    Form::TableState m_committed;
    bool m_commitPending = false;
    bool m_restoring = false;
    QMenu* m_recentMenu = nullptr;
    Questions* m_questions = nullptr;
    bool m_previewEnabled = true;
    quint64 m_previewSequence = 0;
    std::shared_ptr<std::atomic<bool>> m_previewCancel;
    struct PreviewRun {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<PreviewRun> m_previewRuns;
    AboutBox* m_about = nullptr;
    bool m_updatingMemo = false;
    bool m_firstShow = true;
    bool m_aboutWasShown = false;
};

} // namespace grafolin
