// Construction and arrangement of the main window.

#include "gui/main_window.h"

#include "app/chart_tabs.h"
#include "app/control_table.h"

#include "gui/about_box.h"
#include "gui/chart_previews.h"
#include "gui/grid_model.h"
#include "gui/grid_view.h"
#include "gui/preview_panel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

namespace grafolin {

// Each service left null in services is replaced by a member default, so the Form always has an
// error sink, clipboard, dialogs, file store and question handler; the work runner is always the
// window's own.
MainWindow::MainWindow(DesktopServices services, QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    m_previewEnabled = services.preview;
    m_previewTimer = new QTimer(this);
    m_previewTimer->setSingleShot(true);
    // Each schedulePreview restarts this single-shot timer, so a burst of edits less than 300 ms
    // apart starts one preview run, 300 ms after the last edit.
    m_previewTimer->setInterval(300);
    connect(m_previewTimer, &QTimer::timeout, this, [this] { startPreview(); });
    m_form.setErrorSink(services.errors ? services.errors : &m_defaultErrors);
    m_form.setClipboard(services.clipboard ? services.clipboard : &m_defaultClipboard);
    m_form.setFileDialogs(services.dialogs ? services.dialogs : &m_defaultDialogs);
    m_form.setFileStore(services.files ? services.files : &m_defaultFiles);
    m_form.setWorkRunner(&m_runner);
    m_questions = services.questions ? services.questions : &m_defaultQuestions;
    m_form.setQuestions(m_questions);
    setAcceptDrops(true);

    setWindowTitle(QString::fromUtf8(Form::title));
    setWindowIcon(programIcon());

    m_pages = new QTabWidget(this);
    m_pages->setObjectName("PageControl1");
    // The data page is tab 0 and the memo is tab 1; the currentChanged handler below relies on
    // that order.
    m_pages->addTab(buildDataPage(), "Diagrammdaten");

    m_memo = new QPlainTextEdit;
    m_memo->setObjectName("Memo1");
    m_memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Typing costs the same for any size: the Form reads the edited text
    // from the widget only when it needs it.
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] {
        // While m_updatingMemo is true, text changes are not passed to the Form.
        if (!m_updatingMemo)
            m_form.memoEdited([this] { return toLatin1(onlyLatin1(m_memo->toPlainText())); });
    });
    m_pages->addTab(m_memo, "Latex-Code");
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        m_form.showPage(index == 1 ? Page::LatexCode : Page::Diagrammdaten);
    });
    setCentralWidget(m_pages);
    // buildMenus runs after buildDataPage, so the grid, preview panel and chart widgets already
    // exist, and it hands stored output and encoding choices to the Form before refreshAll runs.
    buildMenus();

    m_about = new AboutBox(m_form, services.links ? *services.links : m_defaultLinks, this);
    m_about->hide();

    m_form.setObserver(this);
    refreshAll();
    chartTabsChanged();

    // The preview starts shown unless it is disabled or was hidden in the last run; the stored
    // value defaults to true.
    const bool previewShown =
        m_previewEnabled && QSettings().value("preview/visible", true).toBool();
    setPreviewVisible(previewShown);
    fillRecentFiles();
    updateTitle();
    statusBar()->setObjectName("statusBar");
    // The design size, or the last one; never more than the screen holds.
    QSize size(previewShown ? 1180 : 758, 587);
    // Example: with an available area of 1024 x 600 the bound is 1008 x 552, so a 1180 x 587
    // design size becomes 1008 x 552.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
    resize(size);
    // Stored geometry takes precedence over the size above; without it, or when it cannot be
    // restored, the window is centred on the primary screen.
    if (!restoreGeometry(QSettings().value("window/geometry").toByteArray()))
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() {
    // The undo stack says it is clean as it goes; by then the window is half
    // gone, so it goes first, quietly.
    m_undo->disconnect(this);
    delete m_undo;
    // Clearing the observer stops the Form from calling back into a window being destroyed.
    m_form.setObserver(nullptr);
    // The newest run is asked to stop early, then every thread is joined: each captures this and
    // must end before the window's members go.
    if (m_previewCancel)
        *m_previewCancel = true;
    for (auto& run : m_previewRuns)
        run.thread.join();
}

void MainWindow::setPreviewVisible(bool visible) {
    m_preview->setVisible(visible);
    if (m_previewAction) {
        // Blocking signals keeps setChecked from firing toggled, whose handler would store the
        // setting and call this method again.
        const QSignalBlocker blocker(m_previewAction);
        m_previewAction->setChecked(visible);
    }
    if (visible)
        schedulePreview();
}

void MainWindow::schedulePreview() {
    // While the preview is disabled or hidden, changes start no run; setPreviewVisible schedules
    // one when the panel comes back.
    if (!m_previewEnabled || !m_preview->isVisible())
        return;
    // From the change on, the picture shown is no longer the current one.
    m_preview->showCompiling();
    m_previewTimer->start();
}

void MainWindow::startPreview() {
    m_previewTimer->stop();
    if (!m_previewEnabled || !m_preview->isVisible())
        return;
    const Form::CurrentCode current = m_form.currentCode();
    if (current.error) {
        // Bumping the sequence makes showPreviewResult drop whatever a run still under way
        // delivers, so the problem text below is not replaced by an older picture.
        ++m_previewSequence;
        // Nothing for TeX yet: the table or a field is not complete.
        m_preview->showProblem(QString::fromUtf8("Noch keine Vorschau – ") +
                                   QString::fromStdString(*current.error),
                               0, QString());
        return;
    }
    // A newer change makes the run under way stale: it is cancelled, and
    // what it might still deliver is dropped by its number.
    if (m_previewCancel)
        *m_previewCancel = true;
    // Each run gets its own flag; the thread captures the shared pointer, so the flag that
    // settings.cancel points to outlives the replacement of m_previewCancel.
    m_previewCancel = std::make_shared<std::atomic<bool>>(false);
    const quint64 sequence = ++m_previewSequence;
    m_preview->showCompiling();
    PictureSettings settings;
    settings.cancel = m_previewCancel.get();
    // Example: at a device pixel ratio of 1.25 the page is rendered at 187 dpi.
    settings.dpi = static_cast<int>(150 * devicePixelRatioF());
    // Runs that have ended are joined here; the last ones on closing.
    std::erase_if(m_previewRuns, [](PreviewRun& run) {
        // done is set as the thread's last step, so joining a finished run waits at most for that
        // step to return.
        if (!*run.done)
            return false;
        run.thread.join();
        return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    // The code text is captured by value, so the run compiles the text as it was when it started,
    // whatever is edited meanwhile.
    m_previewRuns.push_back(
        {std::thread([this, sequence, settings, done, cancel = m_previewCancel,
                      code = current.text] {
             const PictureResult result = previewPage(code, settings);
             // A cancelled run posts nothing; one that ended before its flag was set is still
             // dropped by its sequence number. The queued call brings the result to the window's
             // thread before the panel is touched.
             if (!*cancel)
                 QMetaObject::invokeMethod(
                     this,
                     [this, sequence, result, code] { showPreviewResult(sequence, result, code); },
                     Qt::QueuedConnection);
             *done = true;
         }),
         done});
}

void MainWindow::showPreviewResult(quint64 sequence, const PictureResult& result,
                                   const std::string& code) {
    if (sequence != m_previewSequence)
        return; // a newer run is under way
    if (result.ok()) {
        QImage page;
        // The result bytes are read as PNG data.
        page.loadFromData(QByteArray::fromStdString(result.bytes), "PNG");
        m_preview->showPage(page);
        return;
    }
    QString lineText;
    if (result.line > 0) {
        const auto lines = splitLines(code);
        if (static_cast<std::size_t>(result.line) <= lines.size())
            lineText = fromLatin1(lines[static_cast<std::size_t>(result.line) - 1]);
    }
    m_preview->showProblem(QString::fromStdString(result.message), result.line, lineText);
}

// The line of an error in "Latex-Code", where the memo holds that code.
void MainWindow::showCodeLine(int line) {
    m_form.showPage(Page::LatexCode);
    const QTextBlock block = m_memo->document()->findBlockByNumber(line - 1);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    cursor.select(QTextCursor::LineUnderCursor);
    m_memo->setTextCursor(cursor);
    m_memo->centerCursor();
    m_memo->setFocus();
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu("&Datei");
    // A menu item runs a handler of the Form; one that sets the table aside
    // (another file, the example) first asks about unsaved changes.
    const auto item = [this](QMenu* menu, const QString& caption, const char* name,
                             void (Form::*handler)(), const QKeySequence& keys = {},
                             bool replacesTable = false) {
        // Each item gets the control's name as object name and the given shortcut; an empty key
        // sequence leaves it without one.
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, [this, handler, replacesTable] {
            // When maySetTableAside returns false, the handler does not run.
            if (!replacesTable || maySetTableAside())
                (m_form.*handler)();
        });
        return action;
    };
    item(file, QString::fromUtf8("Datei öffnen"), "Dateiffnen1", &Form::Dateiffnen1Click,
         QKeySequence(Qt::CTRL | Qt::Key_O), true);
    m_recentMenu = file->addMenu("Zuletzt geöffnet");
    m_recentMenu->setObjectName("ZuletztGeoeffnet1");
    item(file, "Daten &speichern", "Datenspeichern1", &Form::Datenspeichern1Click,
         QKeySequence(Qt::CTRL | Qt::Key_S));
    item(file, "Latex-Datei exportieren", "LatexDateiexportieren1",
         &Form::LatexDateiexportieren1Click, QKeySequence(Qt::CTRL | Qt::Key_E));
    item(file, QString::fromUtf8("Bild exportieren…"), "Bildexportieren1",
         &Form::Bildexportieren1Click, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    file->addSeparator();
    item(file, "Beenden", "Beenden1", &Form::Beenden1Click, QKeySequence(Qt::CTRL | Qt::Key_Q));

    buildEditing(menuBar()->addMenu("&Bearbeiten"));

    QMenu* options = menuBar()->addMenu("Sonstige Einstellungen");
    // The two comparison items are radio items of one group.
    auto* comparison = new QActionGroup(this);
    // Every MenuCheck control of the control table becomes a checkable item, kept in m_menuChecks
    // under its name; a click is passed to the Form by that name.
    for (const ControlInfo& info : controlTable()) {
        if (info.kind != ControlKind::MenuCheck)
            continue;
        QAction* action = options->addAction(QString::fromUtf8(info.caption));
        action->setObjectName(info.name);
        action->setCheckable(true);
        m_menuChecks[info.name] = action;
        connect(action, &QAction::triggered, this,
                [this, name = std::string(info.name)] { m_form.clickCheck(name); });
        // Only items whose name contains "Vergleich" join the exclusive group; the other check
        // items toggle on their own.
        if (std::string_view(info.name).find("Vergleich") != std::string_view::npos)
            comparison->addAction(action);
    }
    // Output and encoding: radio items, kept from one run to the next.
    for (const ControlInfo& info : controlTable()) {
        if (info.kind != ControlKind::MenuRadio)
            continue;
        const std::string name = info.name;
        const QString key = QString("output/") + info.name;
        // A stored index is given to the Form before the items are built, so the checked item
        // below reflects the last run.
        if (const QVariant kept = QSettings().value(key); kept.isValid())
            m_form.setIndex(name, kept.toInt());
        QMenu* sub = options->addMenu(QString::fromUtf8(info.caption));
        auto* group = new QActionGroup(this);
        const auto& entries = m_form.listRef(name).entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            QAction* action = sub->addAction(fromLatin1(entries[i]));
            // Object names number the entries from 0: the third entry of a list gets the suffix
            // _2.
            action->setObjectName(QString("%1_%2").arg(info.name).arg(i));
            action->setCheckable(true);
            action->setChecked(static_cast<int>(i) == m_form.listRef(name).index);
            group->addAction(action);
            // Choosing an entry sets it in the Form and stores its index under output/ plus the
            // control name, read back at the next start above.
            connect(action, &QAction::triggered, this, [this, name, key, i] {
                m_form.setIndex(name, static_cast<int>(i));
                QSettings().setValue(key, static_cast<int>(i));
            });
        }
        m_menuRadios[name] = group;
    }
    options->addSeparator();
    item(options, "Beispieldaten", "Beispieldateiladen1", &Form::Beispieldateiladen1Click, {},
         true);

    QMenu* view = menuBar()->addMenu("&Ansicht");
    m_previewAction = view->addAction("Vorschau");
    m_previewAction->setObjectName("Vorschau1");
    m_previewAction->setCheckable(true);
    // With the preview service off, the item is disabled and the panel cannot be shown from the
    // menu.
    m_previewAction->setEnabled(m_previewEnabled);
    // toggled, unlike triggered, also fires on setChecked; setPreviewVisible blocks the action's
    // signals for that reason.
    connect(m_previewAction, &QAction::toggled, this, [this](bool shown) {
        QSettings().setValue("preview/visible", shown);
        setPreviewVisible(shown);
    });

    QMenu* help = menuBar()->addMenu("?");
    item(help, "Info", "Info1", &Form::Info1Click);
}

QWidget* MainWindow::buildDataPage() {
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    auto* layout = new QHBoxLayout(page);

    auto* tableGroup = new QGroupBox("Zeilen / Spalten");
    auto* tableLayout = new QVBoxLayout(tableGroup);
    auto* sizes = new QHBoxLayout;
    QWidget* rows = bind("anzahl");
    QWidget* cols = bind("anzahlreihen");
    sizes->addWidget(captionOf("anzahl"));
    sizes->addWidget(rows);
    sizes->addSpacing(12);
    sizes->addWidget(captionOf("anzahlreihen"));
    sizes->addWidget(cols);
    sizes->addStretch();
    tableLayout->addLayout(sizes);

    m_grid = new GridView(m_form);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setTabKeyNavigation(true);
    m_grid->setObjectName("grid");
    // The model is a child of the grid and is deleted with it; both read the same Form.
    m_gridModel = new GridModel(m_form, m_grid);
    m_grid->setModel(m_gridModel);
    tableLayout->addWidget(m_grid, 1);
    layout->addWidget(tableGroup, 1);

    // The settings scroll where the screen is low (1366 x 768 at 125 %).
    auto* settings = new QScrollArea;
    settings->setObjectName("settingsScroll");
    settings->setWidget(buildChartArea());
    settings->setWidgetResizable(true);
    settings->setFrameShape(QFrame::NoFrame);
    settings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The width is the 420-pixel chart area plus a vertical scroll bar, so the bar never covers
    // the fields and no horizontal scrolling is needed.
    settings->setFixedWidth(420 + settings->verticalScrollBar()->sizeHint().width());
    layout->addWidget(settings);
    m_preview = new PreviewPanel;
    connect(m_preview, &PreviewPanel::lineRequested, this,
            [this](int line) { showCodeLine(line); });
    // The table group and the preview each have stretch 1 and share the width left by the fixed
    // settings column.
    layout->addWidget(m_preview, 1);
    return page;
}

QWidget* MainWindow::buildChartArea() {
    auto* area = new QWidget;
    area->setObjectName("PageControl2");
    area->setFixedWidth(420);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_chartTabs = new QTabBar;
    m_chartTabs->setObjectName("chartTabs");
    m_chartTabs->setExpanding(false);
    m_chartTabs->setDrawBase(false);
    connect(m_chartTabs, &QTabBar::currentChanged, this, [this](int index) {
        // currentChanged reports -1 when the bar has no current tab; otherwise the tab's data
        // holds its ChartTab as an int.
        if (index >= 0)
            m_form.clickChartTab(static_cast<ChartTab>(m_chartTabs->tabData(index).toInt()));
    });
    layout->addWidget(m_chartTabs);

    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    auto* panelLayout = new QVBoxLayout(panel);
    layout->addWidget(panel);

    // The shared settings stand over every chart tab at the same place:
    // each caption above its field, in columns.
    auto* shared = new QGridLayout;
    shared->setVerticalSpacing(2);
    shared->setHorizontalSpacing(10);
    // place puts a caption on one grid row and its field on the next, so each call takes two rows;
    // a span of 3 of the 6 equal columns is half the width, a span of 2 a third.
    const auto place = [&](const char* name, int row, int col, int span = 1) {
        QWidget* field = bind(name);
        QLabel* label = captionOf(name);
        shared->addWidget(label, row, col, 1, span);
        shared->addWidget(field, row + 1, col, 1, span);
        return label;
    };
    m_sizeCaption = place("durchmesser", 0, 0, 3);
    m_sizeCaption->setObjectName("Label11");
    place("name", 0, 3, 3);
    place("schriftgradp", 2, 0, 3);
    place("schriftgradb", 2, 3, 3);
    place("farben", 4, 0, 3);
    place("gitter", 4, 3, 3);
    place("balken", 6, 0, 2);
    place("abstand", 6, 2, 2);
    place("separator", 6, 4, 2);
    for (int col = 0; col < 6; ++col)
        shared->setColumnStretch(col, 1);
    panelLayout->addLayout(shared);

    m_chartPages = new QStackedWidget;
    // The stacked pages follow the order of allChartTabs, one page per chart kind.
    for (const ChartTab tab : allChartTabs)
        m_chartPages->addWidget(buildTabPage(tab));
    panelLayout->addWidget(m_chartPages);
    return area;
}

QWidget* MainWindow::buildTabPage(ChartTab tab) {
    const ChartTabInfo& info = chartTabInfo(tab);
    auto* page = new QWidget;
    page->setObjectName(info.pageName);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(layoutGroup(tab));

    auto* bottom = new QHBoxLayout;
    auto* preview = new QLabel;
    preview->setPixmap(chartPreview(tab, QSize(84, 56)));
    preview->setFrameShape(QFrame::StyledPanel);
    bottom->addWidget(preview);
    bottom->addStretch();
    // Each page has its own Generieren! button, whose click passes that page's tab to the Form.
    auto* generate = new QPushButton("Generieren!");
    generate->setObjectName(info.buttonName);
    generate->setDefault(true);
    generate->setMinimumHeight(32);
    connect(generate, &QPushButton::clicked, this, [this, tab] { m_form.clickGenerate(tab); });
    bottom->addWidget(generate, 0, Qt::AlignBottom);
    layout->addLayout(bottom);
    layout->addStretch();
    return page;
}

QWidget* MainWindow::layoutGroup(ChartTab tab) {
    // The Kuchen page has no Layout group: only the Werte control stands above its preview
    // picture.
    if (tab == ChartTab::Kuchen)
        return bind("Werte");

    auto* group = new QGroupBox("Layout");
    auto* form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setVerticalSpacing(3);
    const auto row = [&](const char* name) {
        QWidget* field = bind(name);
        // Check controls fill the row alone; other controls get their caption in the label column.
        // findControl must know every name passed here.
        if (findControl(name)->kind == ControlKind::Check)
            form->addRow(field);
        else
            form->addRow(captionOf(name), field);
    };
    // Controls that share a line: a check box with its edit or list.
    const auto pair = [&](const char* box, const char* partner) {
        auto* line = new QWidget;
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(bind(box));
        QWidget* field = bind(partner);
        // The partner is capped at 110 pixels and a stretch follows, so the pair stays at the left
        // of its row.
        field->setMaximumWidth(110);
        h->addWidget(field);
        h->addStretch();
        form->addRow(line);
    };
    switch (tab) {
    case ChartTab::Balken:
        for (const char* name : {"orientierung", "legende", "werteanzeigen", "saeulen"})
            row(name);
        pair("dreid", "dreidtiefe");
        row("xachse");
        row("yachse");
        break;
    case ChartTab::Balken2:
        for (const char* name :
             {"balken2xachse", "balken2yachse", "balken2werte", "balken2legende", "prozentanteile"})
            row(name);
        pair("dreidII", "dreidIItiefe");
        row("saeulen2");
        break;
    case ChartTab::Balken3:
        for (const char* name : {"intervall", "kurswerteanzeigen", "kursxachse", "kursyachse"})
            row(name);
        break;
    case ChartTab::Punkt:
        for (const char* name : {"wertepunkt", "verbindenpunkt", "kurve"})
            row(name);
        pair("datenpunkte", "punktform");
        for (const char* name : {"flaechefuellen", "xachsepunkt", "yachsepunkt"})
            row(name);
        break;
    case ChartTab::Kuchen:
        break;
    }
    return group;
}

bool MainWindow::event(QEvent* event) {
    // FormActivate: coming back from the About box shows "Diagrammdaten".
    if (event->type() == QEvent::WindowActivate && m_aboutWasShown) {
        m_aboutWasShown = false;
        m_form.FormActivate();
    }
    return QMainWindow::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Only keys that no control used arrive here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Pressed in an edit: the Form leaves it first.
        const QWidget* focus = QApplication::focusWidget();
        // The focused widget's formControl property names its Form control; with no focus or no
        // such property the Form gets an empty name.
        m_form.returnPressed(focus ? focus->property("formControl").toString().toStdString()
                                   : std::string());
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show calls FormShow and then FormActivate; the columns are fitted here
    // because the viewport has its real width only once the window is shown.
    if (m_firstShow) {
        m_firstShow = false;
        m_form.FormShow();
        m_form.FormActivate();
        m_grid->fitColumns();
    }
}

} // namespace grafolin
