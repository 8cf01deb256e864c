#pragma once

#include <string>
#include <vector>

#include "tools/artgen/Figure.h"
#include "tools/artgen/Outputs.h"

namespace Artgen {

// How a patient becomes a skeleton: its figure, and for each of its sick marks the skin that
// shows it and whether it sits on the body (it follows the head otherwise).
struct PatientRig {
    struct Mark {
        std::string layer;  // the figure's sick-mark layer
        std::string skin;   // the skin holding it: "red_nose", "bandage", "spots" ...
        bool onBody = false;
    };
    std::string name;  // "dog": sprites under sprites/patients/dog/, the skeleton skeletons/dog.json
    Figure (*figure)() = nullptr;
    std::vector<Mark> marks;
};

// The patient's part pictures (each cropped to what it draws) and its skeleton file: bones root,
// body, tail, head, eye_left and eye_right; slots in drawing order; the skin "default" of the
// healthy parts and one skin per sick mark; the animations the patients' controllers play (idle,
// complain, complain_droop, happy, look, look_up, wiggle, flinch, swallow, sneeze, mouth_open, mouth_close,
// shut_eyes).
std::vector<Output> PatientRigOutputs(const PatientRig& rig);

}  // namespace Artgen
