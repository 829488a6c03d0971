// SPDX-License-Identifier: GPL-3.0-or-later
#include "Help.h"

namespace vesmora {

// Builds the help window once and fills it with a fixed text, leaving its size and font size for
// later. The constructor makes the text box and sets what does not depend on the screen.
// frmAjuda_Load then places the window and fits the box inside it for a given scale.
// mnuAjuda_Click shows the window it is given and never builds another, so text and geometry are
// not set again there.
frmAjuda::frmAjuda() : platform::Window("frmAjuda"), txtAjuda(add<platform::TextBox>("txtAjuda")) {
    setCaption("Ajuda");
    setFixedBorder(true);
    // The help text is one string with line breaks inside, so the box must accept several lines.
    txtAjuda.setMultiLine(true);
    txtAjuda.setVerticalScrollBar(true);
    // Locked, so that the user can read and scroll the text but not type over it.
    txtAjuda.setLocked(true);
    // Works on a copy of the box's present font and changes the family alone. The other attributes
    // stay as they were, and the size is set later by frmAjuda_Load.
    platform::Font arial = txtAjuda.font();
    arial.family = "Arial";
    txtAjuda.setFont(arial);
    txtAjuda.setText(HelpText());
}

// Returns a reference to a single string that is built on the first call and lives until the
// program ends, so callers may keep the reference without copying the text.
const std::string& HelpText() {
    // The adjacent literals join into one string, and each needs its own line break: without it,
    // two lines of help would run together.
    static const std::string text =
        "\n"
        "Arxiu (Alt -A):\n"
        "\n"
        "-- Document de text:\n"
        "    Obre un document de text on es poden prendre\n"
        "    notes mentre es treballa amb el model.\n"
        "\n"
        "-- Elaboració d'informe (Word):\n"
        "    Exemple: mostra un exemple de com respondre\n"
        "    les qüestions o elaborar l'informe de les\n"
        "    experiències de les \"Propostes de treball\".\n"
        "    Fitxa per emplenar: obre una fitxa en blanc\n"
        "    amb la mateixa finalitat.\n"
        "    Per conservar els arxius fets cal desar-los\n"
        "    amb un altre nom, perquè l'arxiu inicial ha\n"
        "    de quedar disponible amb el seu nom per a\n"
        "    altres ocasions.\n"
        "\n"
        "\n"
        "Accions (Alt-C):\n"
        "\n"
        "-- Tornar a situació inicial:\n"
        "    Interromp el que s'està fent i torna a la\n"
        "    situació de partida.\n"
        "\n"
        "-- Congelar/Descongelar imatge:\n"
        "    Mostra les partícules tal com són en un\n"
        "    moment determinat, o bé les torna a posar en\n"
        "    moviment.\n"
        "\n"
        "-- Marcar/Desmarcar partícules:\n"
        "    Cal activar-ho per canviar el color d'una\n"
        "    partícula fent-hi clic amb el botó esquerre\n"
        "    del ratolí, i així poder seguir-ne el\n"
        "    moviment.\n"
        "\n"
        "-- Agitar la mescla:\n"
        "    Canvia a l'atzar la posició de les\n"
        "    partícules durant 5 segons.\n"
        "\n"
        "\n"
        "Eines (Alt -E):\n"
        "\n"
        "-- Nombre de partícules:\n"
        "    Augmenta o disminueix el nombre de\n"
        "    partícules de cada costat del sòlid, per\n"
        "    adaptar el model a la velocitat de\n"
        "    l'ordinador.\n"
        "\n"
        "-- Diàmetre:\n"
        "    Afinar (+) i Afinar (-) augmenten o\n"
        "    redueixen una mica el diàmetre de les\n"
        "    partícules, per evitar les deformacions que\n"
        "    es veuen amb algunes resolucions de\n"
        "    pantalla.\n"
        "\n"
        "-- Cronòmetre:\n"
        "    Serveix per cronometrar les experiències.\n"
        "    Cal obrir-lo al començament, perquè el menú\n"
        "    d'eines queda desactivat mentre es fa una\n"
        "    experiència.\n"
        "\n"
        "\n"
        "Preparació de la mescla/dissolució (Alt-P):\n"
        "\n"
        "-- Sòlid de solubilitat semblant a:\n"
        "    Permet triar un dels sis sòlids: sal comuna,\n"
        "    pols de marbre, sulfat cúpric, pols de guix,\n"
        "    sorra o nitrat potàssic.\n"
        "\n"
        "-- Temperatura:\n"
        "    Permet fixar la temperatura de l'aigua entre\n"
        "    20 i 70 ºC.\n"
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
        "    Es fa en tres etapes: escalfament fins a 100\n"
        "    ºC perquè tot el sòlid quedi dissolt,\n"
        "    evaporació fins al nivell que es triï i\n"
        "    formació dels cristalls, que es poden veure\n"
        "    ampliats (zoom) amb els botons de la part de\n"
        "    baix de la pantalla.\n"
        "\n"
        "\n"
        "Finestra (Alt -F):\n"
        "\n"
        "-- Presentació:\n"
        "    Presentació resumida dels conceptes del\n"
        "    model.\n"
        "\n"
        "-- Introducció teòrica:\n"
        "    Document PDF amb els conceptes principals.\n"
        "\n"
        "-- Propostes de treball:\n"
        "    Document PDF amb experiències per fer amb el\n"
        "    model.\n"
        "\n"
        "-- Guia didàctica:\n"
        "    Document PDF sobre com s'ha construït el\n"
        "    model i com s'utilitza.\n";
    return text;
}

// Works from fixed base values times s, never from the present size, so a second call with the
// same s gives the same result.
void frmAjuda_Load(frmAjuda& w, float s) {
    w.move(10250 * s, 460 * s, 5100 * s, 10580 * s);
    platform::TextBox& t = w.txtAjuda;
    t.setBackColor({250, 235, 255});
    // Reads the window's size, so the window must be moved first. The margins are scaled too: with
    // s = 1 the box is 5100 - 100 = 5000 wide and 10580 - 550 = 10030 high, and with s = 0.5 it is
    // 2500 by 5015.
    t.move(0, 0, w.width() - 100 * s, w.height() - 550 * s);
    t.setFontSize(10 * s);
    t.show();
}

// Chosen again while the window is open (perhaps behind the main window or
// minimised), the same window comes back to the front.
void mnuAjuda_Click(frmAjuda& w) {
    // Shown before it is activated, because a window that is still hidden cannot come to the
    // front.
    w.showWindow();
    w.activate();
}

}  // namespace vesmora
