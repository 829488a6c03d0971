// The documents, templates and notes file the menus open are shipped in
// Arxius_models, small, in formats the desktop recognises by their contents.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include "simulator/window/Documents.h"

namespace {

struct Shipped {
    std::string name;
    QByteArray starts;  // the first bytes of the format
    QByteArray mentions;  // a word of its subject, as the file stores it
};

TEST(DocumentsShipped, EveryFileTheMenusOpenIsThereSmallAndOfItsFormat) {
    using namespace vesmora;
    const Shipped files[] = {
        {kNotesFile, "", "Filtraci"},
        {kExampleReport, "{\\rtf1", "filtraci"},
        {kBlankReport, "{\\rtf1", "cristal"},
        {kPresentation, "<?xml", "evaporaci"},
        {kTheory, "%PDF-", ""},
        {kProposals, "%PDF-", ""},
        {kGuide, "%PDF-", ""},
    };
    for (const Shipped& f : files) {
        SCOPED_TRACE(f.name);
        QFile file(QString(BRIVANTO_SOURCE_DIR "/") + QString::fromStdString(ModelsPath(f.name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_GT(bytes.size(), 100);
        EXPECT_LT(bytes.size(), 64 * 1024);
        EXPECT_TRUE(bytes.startsWith(f.starts));
        if (!f.mentions.isEmpty()) {
            EXPECT_TRUE(bytes.contains(f.mentions));
        }
    }
}

}  // namespace
