// The two resets of the menu fixture, kept out of the test files.
#include "ui/menuFixture.h"

#include "engine/inputReader.h"

namespace menutest {

void ResetQuitRequest() { InputReader::quitRequested_ = false; }

}  // namespace menutest
