#pragma once
// `grafolin generate`: the window without widgets, for scripts, Makefiles
// and latexmk. It builds a Form, loads data, shows the chart tab, sets
// controls as a user would and presses "Generieren!".

#include <iosfwd>
#include <string>
#include <vector>

namespace grafolin {

// Runs the command with the arguments after "generate". Returns the exit
// status: 0 done, 1 the generation failed, 2 a usage or data file error.
int runGenerateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

struct GenerateResult {
    int status = 0;                    // as the exit status
    std::string text;                  // the code as Memo1 holds it (Latin-1, LF), when status is 0
    std::string fileText() const;      // the code as a saved file holds it (CR LF)
    bool utf8 = false;                 // the file is UTF-8 ("Zeichensatz")
    std::string error;                 // UTF-8, when status is not 0
    std::vector<std::string> warnings; // UTF-8 messages of handlers while setting controls
};

// Everything of the command but the writing: parse, drive the Form, generate.
GenerateResult generateCode(const std::vector<std::string>& args);

} // namespace grafolin
