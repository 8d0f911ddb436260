#pragma once
#include "diary/balance.h"
#include "diary/diarywalk.h"

#include <QString>

// What the diary's windows offer one another. Each window implements its own
// port and reaches the others through the window registry and these
// interfaces only, so no diary window includes another's header. Values go
// one way: the match window walks the diary, hands each report the value it
// shows, and applies the walk's end to itself.

// The match window, for the roster, the lists and the balance sheet.
class MatchWindowPort {
public:
    virtual ~MatchWindowPort() = default;
    // The next showing of the window goes to match n (a line chosen in the
    // match list).
    virtual void StartAtMatch(int n) = 0;
    // The roster's "&Suite": every player row usable again, then `names` on
    // the rows (rows without a name stay out of reach).
    virtual void EnableAllRows() = 0;
    virtual void SetPlayerNames(const Roster& names) = 0;
    // The matches that a player list counts for `player`, listed from roster
    // slot `slot`, shown in the match list under `caption`. The diary is
    // walked now: when its roster no longer names `player` at that slot (a
    // rename, another diary), the slots named `player` are taken instead,
    // and none when the roster no longer holds the name.
    virtual void ShowPlayerMatches(int slot, const QString& player, PlayerListKind kind, const QString& caption) = 0;
};

// The roster window.
class RosterPort {
public:
    virtual ~RosterPort() = default;
    virtual QString RosterBox(int i) const = 0;
    virtual void SetRosterBox(int i, const QString& text) = 0;
    // True when any box holds a name.
    virtual bool HasNames() const = 0;
    virtual void ClearRoster() = 0;
};

// The match list.
class MatchListPort {
public:
    virtual ~MatchListPort() = default;
    // Adds the listing's lines under `caption` (empty: the window's own) and
    // shows the window.
    virtual void ShowListing(const MatchListing& listing, const QString& caption = {}) = 0;
};

// A ranked player list: the roster's names as the walk read them and their
// counts.
class PlayerListPort {
public:
    virtual ~PlayerListPort() = default;
    // Shows the window and fills it for `kind`. The card menu items colour
    // the counts one rank at a time (`colourPerRank`), the buttons all
    // twenty at the end.
    virtual void Present(PlayerListKind kind, bool colourPerRank, const Roster& names, const PlayerCounts& counts) = 0;
};

// The balance sheet.
class BalancePort {
public:
    virtual ~BalancePort() = default;
    // Fills the sheet from `counts` for `player` (left) and `team` (right)
    // and shows it.
    virtual void Present(BalanceVariant variant, const QString& player, const QString& team,
                         const BalanceCounts& counts) = 0;
};
