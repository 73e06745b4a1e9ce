#pragma once

#include <string>

#include "engine/scene/component.h"

// A scene wires only those labels and inputs that it shows, so these let an empty reference pass.

namespace reef {

class InputField;
class Text;

void ShowText(Ref<Text> label, std::string text);
/// Never as markup: names and the server's messages come from outside.
void ShowLiterally(Ref<Text> label, std::string text);
std::string TextOf(Ref<InputField> input);
void Fill(Ref<InputField> input, std::string text);

/// Leaves the inactive children, which are the patterns for rows.
void DestroyRows(const GameObject& container);

}  // namespace reef
