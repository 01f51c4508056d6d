// The clan screen's panels that list clans: recommended, ranked, found and applied to.
#pragma once

#include "list_items/clan/clan_row.h"
#include "net/protocol/game/clan_messages.h"

namespace toolkit {
class Grid;
class ScrollView;
class TextInput;
}  // namespace toolkit

// Base for the panels with a scrolling grid of clan rows. It has no `SetData` of its own: each
// derived panel first decides what a null list means and then calls `Fill`.
class ClanListPanel : public engine::Component {
public:
    static void Describe(engine::Schema<ClanListPanel>& schema);

protected:
    void Fill(const NetworkLib::List<Protocol::CGamePacket::CClanSummary>& clans, bool active);

    // Protected rather than private because `GH_ClanRank` clears the rows itself.
    std::vector<engine::Ref<IH_Clan>> clanList;

private:
    engine::Ref<toolkit::ScrollView> sv_List;
    engine::Ref<toolkit::Grid> gd_List;
};

class GH_ClanRecommendList : public ClanListPanel {
public:
    /// The rows stay as they are.
    void Clear(bool deactive);
    void SetData(const NetworkLib::List<Protocol::CGamePacket::CClanSummary>& clans, bool active);

    static void Describe(engine::Schema<GH_ClanRecommendList>& schema);

private:
    void OnClick_Refresh();
    void OnSubmit_Input();

    engine::Ref<toolkit::TextInput> in_ClanName;
};

class GH_ClanRank : public ClanListPanel {
public:
    // Empties the search text, the player's own row and the ranked rows, unlike the recommended
    // list.
    void Clear(bool deactive);
    void SetData(const Protocol::CGamePacket::G_C_CLAN_RANK_LIST& packet, bool active);

    static void Describe(engine::Schema<GH_ClanRank>& schema);

private:
    void OnSubmit_Input();

    engine::Ref<toolkit::TextInput> in_Search;
    engine::Ref<IH_Clan> it_MyClan;
};

// Shows one clan in a single row that the panel refills in place. `Fill` expects a clan that the
// derived `SetData` has already found to be non-null.
class SingleClanPanel : public engine::Component {
public:
    void Clear(bool deactive);

    static void Describe(engine::Schema<SingleClanPanel>& schema);

protected:
    void Fill(const IH_Clan::Clan& clan, bool active);

private:
    engine::Ref<IH_Clan> targetClan;
};

class GH_ClanSearchResult : public SingleClanPanel {
public:
    // A null clan empties and hides the panel, whatever `active` says.
    void SetData(const IH_Clan::Clan& clan, bool active) {
        clan ? Fill(clan, active) : Clear(true);
    }

    static void Describe(engine::Schema<GH_ClanSearchResult>& schema);
};

/// The clan that has yet to answer the player's application.
class GH_ClanJoin : public SingleClanPanel {
public:
    // A null clan brings up an error message and leaves the panel as it was.
    void SetData(const IH_Clan::Clan& clan, bool active);

    static void Describe(engine::Schema<GH_ClanJoin>& schema);
};
