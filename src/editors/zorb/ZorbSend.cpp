// One numbered parameter to the pedal. The kit's one-knob hub form does the
// routing: offline, or with the pedal (or the hub) closed, nothing leaves
// and nothing is marked; a pedal talked to directly gets setParam (16 bits,
// big-endian, so -1 arrives as FF FF) and its preset is marked edited;
// behind the hub the pass-through (port code 70, 32 bits sign-extended) goes
// out only while the hub port holds a model 270, then the scene slot that
// holds one takes the block (never more bytes than its count or the block),
// the scene is marked modified and with it the preset edited. The handler
// has already written the block.
#include "editors/zorb/TY270_Zorb_Editor.h"

void TY270_Zorb_Editor::SendParameter(int parameterId, int value) {
    SendParam(orvel::ParamSend{orvel::SendForm::param, parameterId, 0, value});
}
