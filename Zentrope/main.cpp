// Zentrope: the container application. Its arguments are URLs for it, such as the
// "zentrope://openAndUpdate" that the plug-in opens to ask for an update check.
#include "Zentrope/ZentropeApp.h"

int main(int argc, char** argv) { return SwiftUI::runApp<Zentrope::ZentropeApp>(argc, argv); }
