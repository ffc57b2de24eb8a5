#pragma once
// Typing a fixed text into a label: each character is appended, then a wait of step seconds of
// game time; the first character shows at once. The title cards and the completion screen
// type this way.

#include <string>

#include "engine/base/sequence.h"
#include "engine/object/handle.h"

namespace engine {
class Label;
}

// A sequence for the caller to start; text is copied. A missing label types nothing but the
// sequence still takes its time. When stop is given and becomes true the sequence ends before
// its next character (the caller has shown the rest); stop must outlive the sequence, as a
// member of the component that owns it does.
engine::Sequence type_into(engine::Ref<engine::Label> label, std::string text, float step,
                           const bool* stop = nullptr);
