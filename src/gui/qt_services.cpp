/*
 * Implements the desktop ports with Qt: message boxes for errors, warnings and questions, the
 * system clipboard, open and save dialogs with a resolution prompt, a thread-backed work runner
 * and a link opener. Both file dialogs read the "lastFolder" entry of QSettings and write it back
 * after a successful choice, so each dialog starts where the last one ended. Filters arrive as
 * "description|pattern" pairs and are turned into Qt's form by qtFilter. Chosen paths come back in
 * the local file-name encoding through QFile::encodeName, while clipboard text and the default
 * suffix are taken as Latin-1.
 */
#include "gui/qt_services.h"

#include "base/version.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QThread>
#include <QTimer>

namespace grafolin {

namespace {

// "Text-Dateien|*.txt" (descriptions and patterns in turn) in Qt's filter
// form, "Text-Dateien (*.txt)", several joined by ";;".
QString qtFilter(const std::string& filter) {
    // Example: "Text-Dateien|*.txt|Alle|*.*" splits into four parts and comes out as "Text-Dateien
    // (*.txt);;Alle (*.*)".
    const QStringList parts = QString::fromStdString(filter).split('|');
    // Without any '|' the input is returned unchanged, and an empty input gives an empty filter.
    if (parts.size() < 2)
        return parts.value(0);
    QStringList filters;
    // Parts are taken two at a time, so a trailing description with no pattern after it is
    // dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        // A description that already holds '(' is kept as it stands, so it does not get a second
        // pattern list appended.
        filters << (description.contains('(') ? description
                                              : description + " (" + parts[i + 1] + ")");
    }
    return filters.join(";;");
}

} // namespace

// Each UTF-16 unit at or below 0xFF is kept: "Größe €" becomes "Größe " because ö and ß fit but €
// (0x20AC) does not; both halves of a surrogate pair are dropped.
QString onlyLatin1(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() <= 0xFF)
            out += c;
    return out;
}

void MessageBoxSink::showError(const std::string& utf8Message) {
    QMessageBox::critical(m_parent, QString::fromUtf8(programTitle),
                          QString::fromStdString(utf8Message));
}

void MessageBoxSink::showWarning(const std::string& utf8Message) {
    QMessageBox::warning(m_parent, QString::fromUtf8(programTitle),
                         QString::fromStdString(utf8Message));
}

bool MessageBoxQuestions::askYesNo(const std::string& utf8Question) {
    // No is the default button, and only a click on Yes gives true.
    return QMessageBox::question(
               m_parent, QString::fromUtf8(programTitle), QString::fromStdString(utf8Question),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

Questions::SaveAnswer MessageBoxQuestions::askSave(const std::string& utf8Question) {
    // Starting with NoButton lets the three German buttons below be the only ones in the box.
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(programTitle),
                    QString::fromStdString(utf8Question), QMessageBox::NoButton, m_parent);
    QPushButton* save = box.addButton("Speichern", QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton("Verwerfen", QMessageBox::DestructiveRole);
    box.addButton("Abbrechen", QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save)
        return SaveAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveAnswer::Discard;
    // Any other way of closing the box, such as Escape or the window's close button, counts as
    // Cancel.
    return SaveAnswer::Cancel;
}

void SystemClipboard::setText(const std::string& latin1Text) {
    QGuiApplication::clipboard()->setText(fromLatin1(latin1Text));
}

std::optional<std::string> QtFileDialogs::openFileName(const std::string& filter) {
    // The dialogs start in the folder used last.
    const QString path = QFileDialog::getOpenFileName(
        m_parent, QString(), QSettings().value("lastFolder").toString(), qtFilter(filter));
    // An empty path means the dialog was cancelled; the stored folder is then left as it was.
    if (path.isEmpty())
        return std::nullopt;
    QSettings().setValue("lastFolder", QFileInfo(path).absolutePath());
    return QFile::encodeName(path).toStdString();
}

std::optional<std::string> QtFileDialogs::saveFileName(const std::string& filter,
                                                       const std::string& defaultExtension,
                                                       const std::string& proposedName) {
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(qtFilter(filter));
    // Qt appends this suffix only when the typed name has none, so "umsatz" with "tex" becomes
    // "umsatz.tex".
    dialog.setDefaultSuffix(fromLatin1(defaultExtension));
    dialog.setDirectory(QSettings().value("lastFolder").toString());
    dialog.selectFile(QString::fromStdString(proposedName));
    // Cancel or an empty selection returns nullopt and leaves "lastFolder" untouched.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    QSettings().setValue("lastFolder", QFileInfo(dialog.selectedFiles().first()).absolutePath());
    return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

std::optional<int> QtFileDialogs::pictureResolution(int proposedDpi) {
    bool ok = false;
    // The spin box allows 36 to 2400 dpi in steps of 1; ok stays false when the dialog is
    // cancelled, which gives nullopt.
    const int dpi = QInputDialog::getInt(m_parent, QString::fromUtf8("Bild exportieren"),
                                         QString::fromUtf8("Auflösung des PNG-Bildes (dpi):"),
                                         proposedDpi, 36, 2400, 1, &ok);
    return ok ? std::optional<int>(dpi) : std::nullopt;
}

void ThreadWorkRunner::run(const std::string& utf8Title, std::function<void()> work,
                           std::function<void()> done) {
    QThread* thread = QThread::create(std::move(work));
    // The connection to the loop is made before the thread starts, so even work that finishes at
    // once cannot end the thread before the loop is told to quit.
    QEventLoop loop;
    // Emitted on the worker's thread, so delivered to the loop as an event.
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    // A range of 0 to 0 makes the dialog a busy indicator, and an empty cancel text leaves it
    // without a cancel button.
    QProgressDialog progress(QString::fromStdString(utf8Title) + QString::fromUtf8(" …"), QString(),
                             0, 0, m_parent);
    progress.setWindowTitle(QString::fromUtf8(programTitle));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // Hidden at first and shown by a 400 ms timer, so short work ends without the dialog flashing
    // up.
    progress.hide();
    QTimer::singleShot(400, &progress, [&progress] { progress.show(); });
    thread->start();
    // Paint and timer events still run, so the window keeps drawing and the timer can show the
    // dialog, while clicks and keys are held back until the work is done.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // finished has already quit the loop; waiting here makes sure the thread has fully stopped
    // before it is deleted.
    thread->wait();
    delete thread;
    progress.hide();
    // done runs on the calling thread, after the worker and its thread object are gone.
    done();
}

void DesktopLinkOpener::open(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

} // namespace grafolin
