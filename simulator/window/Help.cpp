#include "Help.h"

namespace vesmora {

frmAjuda::frmAjuda() : platform::Window("frmAjuda"), txtAjuda(add<platform::TextBox>("txtAjuda")) {
    setCaption("Ajuda");
    txtAjuda.setMultiLine(true);
    txtAjuda.setVerticalScrollBar(true);
    platform::Font arial = txtAjuda.font();
    arial.family = "Arial";
    txtAjuda.setFont(arial);
    txtAjuda.setText(HelpText());
}

const std::string& HelpText() {
    static const std::string text =
        "\n"
        "Arxiu (Alt -A):\n"
        "\n"
        "-- Document de text:\n"
        "    Obre un document de text on es poden prendre\n"
        "    notes mentre es treballa amb el model.\n"
        "\n"
        "-- Elaboració d'informe (Word):\n"
        "    Exemple: mostra un exemple de com respondre les\n"
        "    qüestions o elaborar l'informe de les experiències\n"
        "    de les \"Propostes de treball\".\n"
        "    Fitxa per emplenar: obre una fitxa en blanc amb la\n"
        "    mateixa finalitat.\n"
        "    Per conservar els arxius fets cal desar-los amb un\n"
        "    altre nom, perquè l'arxiu inicial ha de quedar\n"
        "    disponible amb el seu nom per a altres ocasions.\n"
        "\n"
        "\n"
        "Accions (Alt-C):\n"
        "\n"
        "-- Tornar a situació inicial:\n"
        "    Interromp el que s'està fent i torna a la situació\n"
        "    de partida.\n"
        "\n"
        "-- Congelar/Descongelar imatge:\n"
        "    Mostra les partícules tal com són en un moment\n"
        "    determinat, o bé les torna a posar en moviment.\n"
        "\n"
        "-- Marcar/Desmarcar partícules:\n"
        "    Cal activar-ho per canviar el color d'una partícula\n"
        "    fent-hi clic amb el botó esquerre del ratolí, i així\n"
        "    poder seguir-ne el moviment.\n"
        "\n"
        "-- Agitar la mescla:\n"
        "    Canvia a l'atzar la posició de les partícules durant\n"
        "    5 segons.\n"
        "\n"
        "\n"
        "Eines (Alt -E):\n"
        "\n"
        "-- Nombre de partícules:\n"
        "    Augmenta o disminueix el nombre de partícules de\n"
        "    cada costat del sòlid, per adaptar el model a la\n"
        "    velocitat de l'ordinador.\n"
        "\n"
        "-- Diàmetre:\n"
        "    Afinar (+) i Afinar (-) augmenten o redueixen una\n"
        "    mica el diàmetre de les partícules, per evitar les\n"
        "    deformacions que es veuen amb algunes resolucions\n"
        "    de pantalla.\n"
        "\n"
        "-- Cronòmetre:\n"
        "    Serveix per cronometrar les experiències. Cal obrir-lo\n"
        "    al començament, perquè el menú d'eines queda\n"
        "    desactivat mentre es fa una experiència.\n"
        "\n"
        "\n"
        "Preparació de la mescla/dissolució (Alt-P):\n"
        "\n"
        "-- Sòlid de solubilitat semblant a:\n"
        "    Permet triar un dels sis sòlids: sal comuna, pols de\n"
        "    marbre, sulfat cúpric, pols de guix, sorra o nitrat\n"
        "    potàssic.\n"
        "\n"
        "-- Temperatura:\n"
        "    Permet fixar la temperatura de l'aigua entre 20 i\n"
        "    70 ºC.\n"
        "\n"
        "-- Afegir sòlid:\n"
        "    Deixa caure el sòlid dins del vas amb aigua.\n"
        "\n"
        "\n"
        "Separació (Alt-S):\n"
        "\n"
        "-- Filtració:\n"
        "    Prepara la filtració, que es fa amb el botó\n"
        "    \"Emplenar l'embut\".\n"
        "\n"
        "-- Evaporació:\n"
        "    Elimina l'aigua a poc a poc.\n"
        "\n"
        "-- Cristal·lització:\n"
        "    Es fa en tres etapes: escalfament fins a 100 ºC\n"
        "    perquè tot el sòlid quedi dissolt, evaporació fins al\n"
        "    nivell que es triï i formació dels cristalls, que es\n"
        "    poden veure ampliats (zoom) amb els botons de la\n"
        "    part de baix de la pantalla.\n"
        "\n"
        "\n"
        "Finestra (Alt -F):\n"
        "\n"
        "-- Presentació:\n"
        "    Presentació resumida dels conceptes del model.\n"
        "\n"
        "-- Introducció teòrica:\n"
        "    Document PDF amb els conceptes principals.\n"
        "\n"
        "-- Propostes de treball:\n"
        "    Document PDF amb experiències per fer amb el\n"
        "    model.\n"
        "\n"
        "-- Guia didàctica:\n"
        "    Document PDF sobre com s'ha construït el model i\n"
        "    com s'utilitza.\n";
    return text;
}

void frmAjuda_Load(frmAjuda& w, float s) {
    w.move(10250 * s, 460 * s, 5100 * s, 10580 * s);
    platform::TextBox& t = w.txtAjuda;
    t.setBackColor({250, 235, 255});
    t.move(0, 0, w.width() - 100 * s, w.height() - 550 * s);
    t.setFontSize(10 * s);
    t.show();
}

void mnuAjuda_Click(frmAjuda& w) { w.showWindow(); }

}  // namespace vesmora
