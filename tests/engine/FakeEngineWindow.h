/*
 * Lets a test drive the engine without a real window. The test fills the public fields, runs the
 * engine, and reads back from the same fields what the engine wrote through the overrides. Only
 * the latest progress and client are held, next to a history of progress values and counts of
 * redraws and clients.
 */
#pragma once

#include "engine/EngineWindow.h"

#include "platform/HttpClient.h"

#include <array>
#include <memory>
#include <QList>
#include <set>

// The window as the engine sees it, held in plain fields; records every progress value.
class FakeEngineWindow : public EngineWindow {
public:
    QString KeywordText() const override { return keyword; }
    void SetKeywordText(const QString& text) override { keyword = text; }
    QString GenCategoryText() const override { return category; }
    bool IsTicked(Option option) const override { return ticked.count(option) > 0; }
    int DomainListID() const override { return domainListID; }
    void SetDomainListID(int id) override { domainListID = id; }
    void SetDomainListAdd(bool adding) override { domainListAdd = adding; }
    int Progress() const override { return progress; }
    void SetProgress(int value) override;
    void RedrawNow() override { ++redraws; }
    // The index must be 0 to 7, as operator[] of std::array checks no range.
    bool IsDomainTicked(int index) const override { return domains[index]; }
    QString AvailabilityServiceAddress() const override { return availabilityAddress; }
    // The reference stays valid only until the next call, which replaces the client that http
    // owns.
    platform::HttpClient& NewAvailabilityClient() override;

    void Tick(std::initializer_list<Option> options) { ticked.insert(options); }

    QString keyword;
    QString category = QStringLiteral("Default");
    std::set<Option> ticked;
    int domainListID = 0;
    bool domainListAdd = true;
    int progress = 0;
    QList<int> progressValues;
    int redraws = 0;
    std::array<bool, 8> domains{true, true, true, false, false, false, false, false};
    QString availabilityAddress = QStringLiteral("http://127.0.0.1:9/cknames.php?list=");
    std::unique_ptr<platform::HttpClient> http;
    int httpClientsMade = 0;
};
