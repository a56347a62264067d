#pragma once
// The 26 letter templates the word builder uses, "Letter_a" to "Letter_z": a block per letter on its baseline,
// as wide as the letter is (i, j, l narrow; m, w wide), the letters with ascenders or descenders taller.
#include <string>

namespace Content::Editor {

class LetterTemplates {
public:
    static std::string Name(char letter) { return std::string("Letter_") + letter; }
    static void RegisterTemplates();
};

}  // namespace Content::Editor
