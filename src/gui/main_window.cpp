// Construction and arrangement of the main window.

#include "gui/main_window.h"

#include "gui/about_box.h"
#include "gui/chart_previews.h"
#include "gui/grid_model.h"
#include "gui/grid_view.h"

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
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace grafolin {

MainWindow::MainWindow(DesktopServices services, QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    m_form.setErrorSink(services.errors ? services.errors : &m_defaultErrors);
    m_form.setClipboard(services.clipboard ? services.clipboard : &m_defaultClipboard);
    m_form.setFileDialogs(services.dialogs ? services.dialogs : &m_defaultDialogs);
    m_form.setFileStore(services.files ? services.files : &m_defaultFiles);

    setWindowTitle(QString::fromLatin1(Form::title));
    setWindowIcon(programIcon());

    buildMenus();
    m_pages = new QTabWidget(this);
    m_pages->setObjectName("PageControl1");
    m_pages->addTab(buildDataPage(), "Diagrammdaten");

    m_memo = new QPlainTextEdit;
    m_memo->setObjectName("Memo1");
    m_memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_updatingMemo)
            m_form.setMemoText(toLatin1(onlyLatin1(m_memo->toPlainText())));
    });
    m_pages->addTab(m_memo, "Latex-Code");
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        m_form.showPage(index == 1 ? Page::LatexCode : Page::Diagrammdaten);
    });
    setCentralWidget(m_pages);

    m_about = new AboutBox(m_form, services.links ? *services.links : m_defaultLinks, this);
    m_about->hide();

    m_form.setObserver(this);
    refreshAll();
    chartTabsChanged();

    resize(758, 587);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

MainWindow::~MainWindow() {
    m_form.setObserver(nullptr);
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu("&Datei");
    const auto item = [this](QMenu* menu, const QString& caption, const char* name,
                             void (Form::*handler)(), const QKeySequence& keys = {}) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, [this, handler] { (m_form.*handler)(); });
        return action;
    };
    item(file, QString::fromUtf8("Datei öffnen"), "Dateiffnen1", &Form::Dateiffnen1Click,
         QKeySequence(Qt::CTRL | Qt::Key_O));
    item(file, "Daten &speichern", "Datenspeichern1", &Form::Datenspeichern1Click,
         QKeySequence(Qt::CTRL | Qt::Key_S));
    item(file, "Latex-Datei exportieren", "LatexDateiexportieren1",
         &Form::LatexDateiexportieren1Click, QKeySequence(Qt::CTRL | Qt::Key_E));
    file->addSeparator();
    item(file, "Beenden", "Beenden1", &Form::Beenden1Click, QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* options = menuBar()->addMenu("Sonstige Einstellungen");
    auto* comparison = new QActionGroup(this);
    const auto checkItem = [this, options](const QString& caption, const char* name) {
        QAction* action = options->addAction(caption);
        action->setObjectName(name);
        action->setCheckable(true);
        m_menuChecks[name] = action;
        connect(action, &QAction::triggered, this, [this, name] { m_form.clickCheck(name); });
        return action;
    };
    comparison->addAction(checkItem("Absoluter Vergleich (Ursprung anzeigen)",
                                    "AbsoluterVergleichUrsprunganzeigen1"));
    comparison->addAction(checkItem("Relativer  Vergleich (Ursprung NICHT anzeigen)",
                                    "RelativerVergleichUrsprungNICHTanzeigen1"));
    checkItem("figure-Umgebung", "figureUmgebung1");
    checkItem("Komplette Latex-Datei schreiben", "komplettelatexdatei");
    checkItem(QString::fromUtf8("Werte weiß unterlegen"), "prozentunterlegen");
    checkItem("Tabelle exportieren", "Tabelleexportieren1");
    options->addSeparator();
    item(options, "Beispieldaten", "Beispieldateiladen1", &Form::Beispieldateiladen1Click);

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
    auto* rowsLabel = new QLabel("Zeilen:");
    QComboBox* rows = bindSizeBox("anzahl");
    rowsLabel->setBuddy(rows);
    auto* colsLabel = new QLabel("Spalten:");
    QComboBox* cols = bindSizeBox("anzahlreihen");
    colsLabel->setBuddy(cols);
    addCompanion("anzahlreihen", colsLabel);
    sizes->addWidget(rowsLabel);
    sizes->addWidget(rows);
    sizes->addSpacing(12);
    sizes->addWidget(colsLabel);
    sizes->addWidget(cols);
    sizes->addStretch();
    tableLayout->addLayout(sizes);

    m_grid = new GridView(m_form);
    m_grid->setObjectName("grid");
    m_gridModel = new GridModel(m_form, m_grid);
    m_grid->setModel(m_gridModel);
    tableLayout->addWidget(m_grid, 1);
    layout->addWidget(tableGroup, 1);

    layout->addWidget(buildChartArea(), 0, Qt::AlignTop);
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
        if (index >= 0)
            m_form.clickChartTab(static_cast<ChartTab>(m_chartTabs->tabData(index).toInt()));
    });
    layout->addWidget(m_chartTabs);

    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    auto* panelLayout = new QVBoxLayout(panel);
    layout->addWidget(panel);

    // The shared settings stand over every chart tab at the same place:
    // each caption above its field, two columns.
    auto* shared = new QGridLayout;
    shared->setVerticalSpacing(2);
    shared->setHorizontalSpacing(10);
    const auto caption = [](const QString& text, QWidget* field) {
        auto* label = new QLabel(text);
        label->setBuddy(field);
        return label;
    };
    QLineEdit* size = bindEdit("durchmesser");
    m_sizeCaption = caption(QString(), size);
    m_sizeCaption->setObjectName("Label11");
    QLineEdit* name = bindEdit("name");
    shared->addWidget(m_sizeCaption, 0, 0);
    shared->addWidget(caption("Name", name), 0, 1);
    shared->addWidget(size, 1, 0);
    shared->addWidget(name, 1, 1);

    QComboBox* valueFont = bindList("schriftgradp");
    shared->addWidget(caption("Schriftgrad Werte / Beschriftung", valueFont), 2, 0, 1, 2);
    shared->addWidget(valueFont, 3, 0);
    shared->addWidget(bindList("schriftgradb"), 3, 1);

    QComboBox* colours = bindList("farben");
    QComboBox* gridStyle = bindList("gitter");
    QLabel* gridLabel = caption("Gitter:", gridStyle);
    addCompanion("gitter", gridLabel);
    shared->addWidget(caption("Farben", colours), 4, 0);
    shared->addWidget(gridLabel, 4, 1);
    shared->addWidget(colours, 5, 0);
    shared->addWidget(gridStyle, 5, 1);

    QLineEdit* barWidth = bindEdit("balken");
    m_barCaption = caption("Balkenbreite [cm] /   Abstand [cm]    /  Separator [cm]", barWidth);
    shared->addWidget(m_barCaption, 6, 0, 1, 2);
    auto* bars = new QHBoxLayout;
    bars->addWidget(barWidth);
    bars->addWidget(bindEdit("abstand"));
    bars->addWidget(bindEdit("separator"));
    shared->addLayout(bars, 7, 0, 1, 2);
    shared->setColumnStretch(0, 1);
    shared->setColumnStretch(1, 1);
    panelLayout->addLayout(shared);

    m_chartPages = new QStackedWidget;
    for (const ChartTab tab : allChartTabs)
        m_chartPages->addWidget(buildTabPage(tab));
    panelLayout->addWidget(m_chartPages);
    return area;
}

QWidget* MainWindow::buildTabPage(ChartTab tab) {
    static const char* const pageNames[] = {"TabSheet4", "TabSheet5", "TabSheet7", "TabSheet8",
                                            "TabSheet6"};
    static const char* const buttonNames[] = {"Button1", "Button2", "Button3", "Button5",
                                              "Button4"};
    const auto i = static_cast<std::size_t>(tab);
    auto* page = new QWidget;
    page->setObjectName(pageNames[i]);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(layoutGroup(tab));

    auto* bottom = new QHBoxLayout;
    auto* preview = new QLabel;
    preview->setPixmap(chartPreview(tab, QSize(84, 56)));
    preview->setFrameShape(QFrame::StyledPanel);
    bottom->addWidget(preview);
    bottom->addStretch();
    auto* generate = new QPushButton("Generieren!");
    generate->setObjectName(buttonNames[i]);
    generate->setDefault(true);
    generate->setMinimumHeight(32);
    connect(generate, &QPushButton::clicked, this, [this, tab] { m_form.clickGenerate(tab); });
    bottom->addWidget(generate, 0, Qt::AlignBottom);
    layout->addLayout(bottom);
    layout->addStretch();
    return page;
}

QWidget* MainWindow::layoutGroup(ChartTab tab) {
    if (tab == ChartTab::Kuchen)
        return bindRadioGroup("Werte", "Werte");

    auto* group = new QGroupBox("Layout");
    auto* form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setVerticalSpacing(3);
    const auto captions = [&](const char* x, const char* y) {
        form->addRow("X-Achse:", bindEdit(x));
        form->addRow("Y-Achse:", bindEdit(y));
    };
    const auto withDepth = [&](const char* box, const char* depth) {
        auto* row = new QWidget;
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(bindCheck(box, "3D-Balken [cm]:"));
        QLineEdit* edit = bindEdit(depth);
        edit->setMaximumWidth(70);
        h->addWidget(edit);
        h->addStretch();
        return row;
    };
    switch (tab) {
    case ChartTab::Balken:
        form->addRow("Orientierung:", bindList("orientierung"));
        form->addRow("Legende:", bindList("legende"));
        form->addRow(bindCheck("werteanzeigen", QString::fromUtf8("Werte über Balken anzeigen")));
        form->addRow(bindCheck("saeulen", QString::fromUtf8("3D-Säulen")));
        form->addRow(withDepth("dreid", "dreidtiefe"));
        captions("xachse", "yachse");
        break;
    case ChartTab::Balken2:
        captions("balken2xachse", "balken2yachse");
        form->addRow("Werte anzeigen:", bindList("balken2werte"));
        form->addRow(bindCheck("balken2legende", "Legende anzeigen"));
        form->addRow(bindCheck("prozentanteile", "Prozentualer vergleichen (Balken gleich hoch)"));
        form->addRow(withDepth("dreidII", "dreidIItiefe"));
        form->addRow(bindCheck("saeulen2", QString::fromUtf8("3D-Säulen")));
        break;
    case ChartTab::Balken3:
        form->addRow("Darstellung Intervall:", bindList("intervall"));
        form->addRow(
            bindCheck("kurswerteanzeigen", QString::fromUtf8("Werte über Balken anzeigen")));
        captions("kursxachse", "kursyachse");
        break;
    case ChartTab::Punkt: {
        form->addRow(bindCheck("wertepunkt", QString::fromUtf8("Werte über Balken anzeigen")));
        form->addRow(bindCheck("verbindenpunkt", "Punkte verbinden"));
        form->addRow(bindCheck("kurve", "Graph als Kurve"));
        auto* row = new QWidget;
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(bindCheck("datenpunkte", "Datenpunkte"));
        h->addWidget(bindList("punktform"));
        h->addStretch();
        form->addRow(row);
        form->addRow(bindCheck("flaechefuellen", QString::fromUtf8("Fläche unter Graph füllen")));
        captions("xachsepunkt", "yachsepunkt");
        break;
    }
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
        m_form.returnPressed();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (m_firstShow) {
        m_firstShow = false;
        m_form.FormShow();
        m_form.FormActivate();
        m_grid->fitColumns();
    }
}

} // namespace grafolin
