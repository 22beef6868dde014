#include "tests/engine/FakeEngineWindow.h"

void FakeEngineWindow::SetProgress(int value) {
    progress = value;
    progressValues.append(value);
}
