/*
 * Runs the registration functions of the editor families, then those of the hub, test, foot
 * controller and MIDI map editors, and last the hardware options, in one fixed sequence. The
 * sequence is the initialiser of a function-local static inside registerProductEditors, so the
 * first call does the work and a later one finds it done. A new family joins by having its header
 * included here and its call added to the sequence.
 */
#include "app/ProductEditors.h"

#include "editors/brovel/BrovelEditors.h"
#include "editors/distortion_spring/DistortionSpringEditors.h"
#include "editors/hollet/HolletEditors.h"
#include "editors/lorivan/LorivanEditors.h"
#include "editors/modulation/ModulationEditors.h"
#include "editors/oskaran/OskaranEditors.h"
#include "editors/quintar/QuintarEditors.h"
#include "editors/qy9/QY9Editors.h"
#include "editors/skarvo/SkarvoEditors.h"
#include "editors/vandrimel/VandrimelEditors.h"
#include "editors/velmora_dravmor/VelmoraEditors.h"
#include "editors/zorb/ZorbEditors.h"
#include "engineering/TY261_Test_Editor.h"
#include "hub/TY164_Hub_Editor.h"
#include "midi/ui/GandrelMain.h"
#include "midi/ui/MidiMapEditor.h"
#include "options/TY163_Hardware_Options.h"
#include "options/TY164_Hardware_Options.h"
#include "options/TY165_Hardware_Options.h"
#include "options/TY247_Hardware_Options.h"
#include "options/TY249_Hardware_Options.h"
#include "options/TY24X_Hardware_Options.h"
#include "options/TY250_Hardware_Options.h"
#include "options/TY252_Hardware_Options.h"
#include "options/TY260_Hardware_Options.h"
#include "options/TY262_Hardware_Options.h"
#include "options/TY263_Hardware_Options.h"
#include "options/TY270_Hardware_Options.h"

namespace orvel {

void registerProductEditors() {
    // The language runs this initialiser once, even when several threads arrive together: the
    // others wait until it ends. An exception from a registration leaves the static uninitialised,
    // so the next call would start again from the first line. None of the functions called here
    // may call registerProductEditors itself, because re-entering a static's initialiser is
    // undefined.
    static const bool registered = [] {
        registerModulationEditors();
        registerDistortionSpringEditors();
        registerSkarvoEditors();
        registerOskaranEditors();
        registerVelmoraDravmorEditors();
        registerQY9Editor();
        registerLorivanEditor();
        registerBrovelEditor();
        registerQuintarEditor();
        registerZorbEditor();
        registerHolletEditor();
        registerVandrimelEditors();
        registerHubEditor();
        engineering::registerTestEditor();
        registerFootControllerEditor();
        registerMidiMapEditor();
        registerTY163HardwareOptions();
        registerTY164HardwareOptions();
        registerTY165HardwareOptions();
        registerTY24XHardwareOptions();
        registerTY247HardwareOptions();
        registerTY249HardwareOptions();
        registerTY250HardwareOptions();
        registerTY252HardwareOptions();
        registerTY260HardwareOptions();
        registerTY263HardwareOptions();
        registerTY262HardwareOptions();
        registerTY270HardwareOptions();
        // The value carries no result; it only gives the static something to be initialised with.
        return true;
    }();
    (void)registered;
}

}  // namespace orvel
