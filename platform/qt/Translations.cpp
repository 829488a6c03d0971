// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translations.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cstring>

namespace platform::qt {
namespace {

// Answers Qt's requests for a few of its own interface texts from a table built into the program.
// installCatalanTranslations hands one CatalanTranslator to the application, and from then on Qt
// calls translate with a context and a source text. The lookup goes through the table in order and
// takes the first row where both match exactly, so a new row must repeat Qt's source text to the
// letter, with its ampersands and dots.
struct QtText {
    const char* context;
    const char* source;
    const char* catalan;
};

// Qt's own words as its Catalan translation gives them.
constexpr QtText kCatalanTexts[] = {
    {"QPlatformTheme", "OK", "D'acord"},
    {"QPlatformTheme", "Cancel", "Cancel·la"},
    {"QPlatformTheme", "Close", "Tanca"},
    {"QMessageBox", "Show Details...", "Mostra els detalls..."},
    {"QMessageBox", "Hide Details...", "Oculta els detalls..."},
    {"QLineEdit", "&Undo", "&Desfés"},
    {"QLineEdit", "&Redo", "&Refés"},
    {"QLineEdit", "Cu&t", "Re&talla"},
    {"QLineEdit", "&Copy", "&Copia"},
    {"QLineEdit", "&Paste", "&Enganxa"},
    {"QLineEdit", "Delete", "Suprimeix"},
    {"QLineEdit", "Select All", "Selecciona-ho tot"},
    {"QWidgetTextControl", "&Undo", "&Desfés"},
    {"QWidgetTextControl", "&Redo", "&Refés"},
    {"QWidgetTextControl", "Cu&t", "Re&talla"},
    {"QWidgetTextControl", "&Copy", "&Copia"},
    {"QWidgetTextControl", "Copy &Link Location", "Copia la ubicació de l'en&llaç"},
    {"QWidgetTextControl", "&Paste", "&Enganxa"},
    {"QWidgetTextControl", "Delete", "Suprimeix"},
    {"QWidgetTextControl", "Select All", "Selecciona-ho tot"},
    {"QScrollBar", "Scroll here", "Desplaça aquí"},
    {"QScrollBar", "Left edge", "Vora esquerra"},
    {"QScrollBar", "Top", "Part superior"},
    {"QScrollBar", "Right edge", "Vora dreta"},
    {"QScrollBar", "Bottom", "Part inferior"},
    {"QScrollBar", "Page left", "Pàgina esquerra"},
    {"QScrollBar", "Page up", "Pàgina superior"},
    {"QScrollBar", "Page right", "Pàgina dreta"},
    {"QScrollBar", "Page down", "Pàgina inferior"},
    {"QScrollBar", "Scroll left", "Desplaça a l'esquerra"},
    {"QScrollBar", "Scroll up", "Desplaça amunt"},
    {"QScrollBar", "Scroll right", "Desplaça a la dreta"},
    {"QScrollBar", "Scroll down", "Desplaça avall"},
    // The file chooser's list, buttons and context menu.
    {"QFileSystemModel", "Name", "Nom"},
    {"QFileSystemModel", "Size", "Mida"},
    {"QFileSystemModel", "Type", "Tipus"},
    {"QFileSystemModel", "Date Modified", "Data de modificació"},
    {"QFileSystemModel", "Computer", "Ordinador"},
    {"QAbstractFileIconProvider", "Folder", "Carpeta"},
    {"QAbstractFileIconProvider", "File", "Fitxer"},
    {"QAbstractFileIconProvider", "%1 File", "Fitxer %1"},
    {"QAbstractFileIconProvider", "Drive", "Unitat"},
    {"QFileDialog", "Back", "Enrere"},
    {"QFileDialog", "Forward", "Endavant"},
    {"QFileDialog", "Parent Directory", "Carpeta superior"},
    {"QFileDialog", "Create New Folder", "Crea una carpeta nova"},
    {"QFileDialog", "List View", "Vista de llista"},
    {"QFileDialog", "Detail View", "Vista detallada"},
    {"QFileDialog", "&Rename", "&Reanomena"},
    {"QFileDialog", "&Delete", "&Suprimeix"},
    {"QFileDialog", "Show &hidden files", "Mostra els fitxers &ocults"},
    {"QFileDialog", "&New Folder", "Carpeta &nova"},
    {"QFileDialog", "New Folder", "Carpeta nova"},
    {"QFileDialog", "Recent Places", "Llocs recents"},
};

class CatalanTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    // A QTranslator without a loaded file counts as empty, and Qt announces no language change
    // when an empty one is installed. The table is the content here, so the answer is no.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        // strcmp needs real strings, so a null context or source ends here as not found.
        if (!context || !source) return {};
        for (const QtText& t : kCatalanTexts)
            if (std::strcmp(t.context, context) == 0 && std::strcmp(t.source, source) == 0)
                return QString::fromUtf8(t.catalan);
        // A null string tells Qt that nothing was found: it asks the other installed translators
        // and at last shows the source text.
        return {};
    }
};

}  // namespace

bool installCatalanTranslations() {
    static QTranslator* translator = nullptr;
    if (translator) return true;
    // The application object becomes the parent and deletes the translator, so it must exist
    // before this call.
    translator = new CatalanTranslator(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace platform::qt
