#pragma once

namespace platform::qt {

// Loads Qt's own texts in Catalan (the buttons of message boxes, the context
// menus of text boxes) from the system's Qt translations. False when they are
// not installed; Qt's texts then stay in English.
bool installCatalanTranslations();

}  // namespace platform::qt
