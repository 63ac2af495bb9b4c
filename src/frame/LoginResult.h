#pragma once
#include <cstdint>
#include <set>
#include <string>

// The one local profile: the player's whole identity and wealth. In memory for the run;
// Save writes it to the stored preferences in one flush.
namespace engine {
class PrefsStore;
}

class LoginResult {
public:
    // Read anywhere; changed only through the Wallet (and by Load).
    static inline int64_t gold = 0;
    static inline std::string userName;
    static inline std::string pathAvatar;
    static inline int32_t level = 1;
    static inline int32_t win = 0;
    static inline int32_t lose = 0;
    // A betting table's stakes in the open round (see Wallet::Stake). Save writes gold plus these.
    static inline int64_t stakesOnTable = 0;

    // False when the store refused the commit; the writes stay pending.
    static bool Save(int playerIndex);
    static void Load(int playerIndex);

    static void Reset();  // tests: back to the class defaults

private:
    static int32_t ReadCounter(const engine::PrefsStore& prefs, const std::string& key);

    // Counter keys whose stored number could not be read; Save leaves them as they are. Kept
    // from Load to every later Save of the run.
    static inline std::set<std::string> keepStored;
};
