#include "gui/qt_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSaveFile>

namespace grafolin {

namespace {

// "Text-Dateien|*.txt" (description, then pattern) in Qt's filter form.
QString qtFilter(const std::string& filter) {
    const QString f = fromLatin1(filter);
    const auto bar = f.indexOf('|');
    if (bar < 0)
        return f;
    const QString description = f.left(bar);
    const QString pattern = f.mid(bar + 1);
    return description.contains('(') ? description : description + " (" + pattern + ")";
}

} // namespace

QString onlyLatin1(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.unicode() <= 0xFF)
            out += c;
    return out;
}

void MessageBoxSink::showError(const std::string& latin1Message) {
    QMessageBox::critical(m_parent, QString::fromLatin1(Form::title), fromLatin1(latin1Message));
}

void SystemClipboard::setText(const std::string& latin1Text) {
    QGuiApplication::clipboard()->setText(fromLatin1(latin1Text));
}

std::optional<std::string> QtFileDialogs::openFileName(const std::string& filter) {
    const QString path =
        QFileDialog::getOpenFileName(m_parent, QString(), QString(), qtFilter(filter));
    if (path.isEmpty())
        return std::nullopt;
    return QFile::encodeName(path).toStdString();
}

std::optional<std::string> QtFileDialogs::saveFileName(const std::string& filter,
                                                       const std::string& defaultExtension,
                                                       const std::string& proposedName) {
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(qtFilter(filter));
    dialog.setDefaultSuffix(fromLatin1(defaultExtension));
    dialog.selectFile(fromLatin1(proposedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().first()).toStdString();
}

std::optional<std::string> SaveFileStore::read(const std::string& path) {
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool SaveFileStore::write(const std::string& path, const std::string& bytes) {
    QSaveFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
        static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void DesktopLinkOpener::open(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

} // namespace grafolin
