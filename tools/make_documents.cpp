// Writes the three PDF documents of the simulator's window menu: the
// theoretical introduction, the work proposals and the teaching guide, short
// texts in Catalan about separating mixtures with the particle model.
// Usage: make-documents [output folder]   (default: Arxius_models)
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

namespace {

const char* const kStyle =
    "<style>h1{color:#0000c0;font-size:20pt;} h2{color:#000080;font-size:14pt;} p,li{font-size:11pt;}</style>";

const char* const kTheory =
    "<h1>Mètodes de separació de mescles</h1><p><i>Introducció teòrica</i></p>"
    "<h2>1. El model de partícules</h2>"
    "<p>La matèria està formada per partícules molt petites que es mouen contínuament. En un líquid les partícules "
    "estan juntes però es poden desplaçar unes respecte de les altres; en un sòlid ocupen posicions fixes i només "
    "vibren. Com més alta és la temperatura, més ràpid es mouen les partícules.</p>"
    "<h2>2. Mescles i dissolucions</h2>"
    "<p>Quan es barreja un sòlid amb un líquid, si el sòlid és soluble les seves partícules passen a la dissolució "
    "pels xocs amb les partícules de dissolvent. La quantitat que es dissol depèn de la solubilitat del sòlid, que "
    "sovint augmenta amb la temperatura. Un sòlid insoluble queda al fons del recipient.</p>"
    "<h2>3. Filtració</h2>"
    "<p>El filtre té porus més petits que els grans del sòlid insoluble: els grans hi queden retinguts i el líquid, "
    "amb les partícules dissoltes, el travessa. La filtració no separa un sòlid dissolt del seu dissolvent.</p>"
    "<h2>4. Evaporació</h2>"
    "<p>En escalfar una dissolució, el dissolvent passa a estat gasós i el sòlid dissolt queda al fons del recipient. "
    "Per recuperar el dissolvent cal fer-lo passar per un conducte fred on es condensa.</p>"
    "<h2>5. Cristal·lització</h2>"
    "<p>Si s'evapora només una part del dissolvent i es deixa refredar la dissolució, les partícules del sòlid "
    "s'uneixen lentament en posicions ordenades i formen cristalls regulars. Com més lent és el procés, més grans i "
    "ben formats són els cristalls.</p>";

const char* const kProposals =
    "<h1>Mètodes de separació de mescles</h1><p><i>Propostes de treball</i></p>"
    "<h2>Experiència 1. Sòlids solubles i insolubles</h2>"
    "<p>Prepara una mescla de cada un dels sis sòlids amb aigua a 20 ºC. Quins es dissolen del tot, quins només en "
    "part i quins gens? Explica-ho amb el model de partícules.</p>"
    "<h2>Experiència 2. La temperatura</h2>"
    "<p>Repeteix la dissolució del nitrat potàssic a 20 ºC i a 70 ºC. Què canvia? Cronometra quant de temps tarda a "
    "dissoldre's la part soluble.</p>"
    "<h2>Experiència 3. Filtració</h2>"
    "<p>Filtra una mescla de sorra i aigua i una dissolució de sal. Què queda al filtre en cada cas? Què passa al vas "
    "de sota?</p>"
    "<h2>Experiència 4. Evaporació</h2>"
    "<p>Evapora l'aigua d'una dissolució de sulfat cúpric. On són les partícules del sòlid al final? Es podria "
    "recuperar l'aigua?</p>"
    "<h2>Experiència 5. Cristal·lització</h2>"
    "<p>Cristal·litza una dissolució de sal deixant primer tot el líquid i després només una quarta part. Observa els "
    "cristalls amb el zoom. Com són?</p>"
    "<p>Escriu les respostes a la fitxa per emplenar o en el document de text.</p>";

const char* const kGuide =
    "<h1>Mètodes de separació de mescles</h1><p><i>Guia didàctica</i></p>"
    "<h2>Objectius</h2>"
    "<ul><li>Interpretar la dissolució d'un sòlid amb el model de partícules.</li>"
    "<li>Distingir la filtració, l'evaporació i la cristal·lització i saber quan convé cada una.</li>"
    "<li>Relacionar la solubilitat amb la temperatura.</li></ul>"
    "<h2>Com està fet el model</h2>"
    "<p>El sòlid és un bloc cúbic de partícules que cau dins d'un vas d'aigua. Cada partícula que es dissol rep una "
    "velocitat a l'atzar segons una distribució de velocitats i es mou per tot el líquid, xocant amb les parets. El "
    "nombre de partícules s'ajusta a la velocitat de l'ordinador. L'aigua es dibuixa com un volum de color; les "
    "partícules que es veuen són les del sòlid.</p>"
    "<h2>Com s'utilitza</h2>"
    "<p>Al menú de preparació es tria el sòlid i la temperatura i s'afegeix el sòlid. Quan la part soluble s'ha "
    "dissolt, el menú de separació permet filtrar, evaporar o cristal·litzar. El menú d'eines té el cronòmetre, que "
    "cal obrir abans de començar. L'ajuda explica cada ordre.</p>"
    "<h2>Suggeriments</h2>"
    "<p>Es recomana començar per la presentació, continuar amb la introducció teòrica i treballar després les "
    "propostes en grups petits, anotant les observacions a la fitxa.</p>";

bool writePdf(const QString& folder, const char* name, const char* title, const char* body) {
    const QString path = QDir(folder).filePath(name);
    {
        QPdfWriter writer(path);
        writer.setTitle(QString::fromUtf8(title));
        writer.setCreator("make-documents");
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setResolution(300);
        QTextDocument doc;
        doc.setDefaultFont(QFont("DejaVu Sans", 11));
        doc.setHtml(QString::fromUtf8(kStyle) + QString::fromUtf8(body));
        doc.print(&writer);
    }  // the file is complete once the writer is gone
    const bool ok = QFileInfo(path).size() > 0;
    std::printf("%s %lld bytes %s\n", qPrintable(path), static_cast<long long>(QFileInfo(path).size()), ok ? "written" : "FAILED");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("Arxius_models");
    QDir().mkpath(folder);
    bool ok = writePdf(folder, "T_Separa.pdf", "Introducció teòrica", kTheory);
    ok &= writePdf(folder, "P_Separa.pdf", "Propostes de treball", kProposals);
    ok &= writePdf(folder, "G_Separa.pdf", "Guia didàctica", kGuide);
    return ok ? 0 : 1;
}
