// The desktop's offer wall and attribution service, which report to the journal only.
#pragma once

#include <memory>

#include "platform/desktop/event_journal.h"
#include "platform/desktop/prompt.h"
#include "platform/services/attribution.h"
#include "platform/services/offer_wall.h"

/// Has one offer, the monthly package.
class DesktopOfferWall : public OfferWall {
public:
    explicit DesktopOfferWall(EventJournal journal = EventJournal(),
                              PromptPresenter present = ShowPrompt)
        : journal_(std::move(journal)), present_(std::move(present)) {}

    bool IsConnected() const override { return connected_; }
    void Connect(const std::string& sdk_key) override;
    void RequestContent(const std::string& placement) override;
    void ShowContent(const Placement& placement) override;
    void SetUserLevel(int level) override;
    void SetCohortVariable(int index, const std::string& value) override;
    void TrackPurchase(const std::string& product_id, const std::string& currency,
                       double price) override;

private:
    /// Runs the work in the next frame, unless this object is gone by then.
    void Later(std::function<void()> work);

    EventJournal journal_;
    PromptPresenter present_;
    bool connected_ = false;
    int user_level_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>();
};

class DesktopAttribution : public Attribution {
public:
    explicit DesktopAttribution(EventJournal journal = EventJournal())
        : journal_(std::move(journal)) {}

    void Start(const Config& config) override;
    void Track(const Event& event) override;

private:
    EventJournal journal_;
};
