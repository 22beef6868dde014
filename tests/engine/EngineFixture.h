#pragma once

// The fixture of the engine's tests: a fresh App with its database, and the engine on a fake
// window.
#include "engine/DomainNameEngine.h"
#include "tests/support/AppFixture.h"
#include "tests/support/FakeEngineWindow.h"

class EngineFixture : public AppFixture {
protected:
    EngineFixture() : AppFixture(Start::Opened) {}

    FakeEngineWindow window;
    DomainNameEngine engine{window};
};
