/*
 * Logs each progress value and, on request, replaces the HTTP client, destroying the previous one.
 */
#include "tests/engine/FakeEngineWindow.h"

void FakeEngineWindow::SetProgress(int value) {
    progress = value;
    progressValues.append(value);
}

platform::HttpClient& FakeEngineWindow::NewAvailabilityClient() {
    http = std::make_unique<platform::HttpClient>();
    ++httpClientsMade;
    return *http;
}
