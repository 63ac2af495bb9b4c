#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"

namespace engine {

namespace {

// Step times are k/60 in double; a step due at exactly k/60 must not slip to the next one.
constexpr double DUE_SLACK = 1e-9;

struct Entry {
    Component* owner = nullptr;
    std::string name;
    std::function<void()> f;
    double firstDue = 0;
    double rate = 0;
    uint64_t fires = 0;  // a repeat is due at firstDue + fires * rate: no drift however long it runs
    uint64_t order = 0;  // insertion number: ties of due time go by it
    bool repeat = false;
    bool alive = false;
    bool seen = true;  // see Scheduler::Effect
};

// One step due in the current Step.
struct Due {
    double due;
    uint64_t order;
    uint32_t slot;
};

// Earlier first, then the one added first.
bool Before(const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; }

constexpr double NEVER = std::numeric_limits<double>::infinity();

// The pending steps of a table number in the tens, a few of them due in any step. One pass over
// a dense array of due times per firing step costs less than keeping a heap in order (whose
// dependent compares per level cost more than the pass), and cancelling is immediate.
struct State {
    std::vector<Entry> pool;
    std::vector<double> dues;  // by slot: the live entry's next due time, NEVER for a free slot
    std::vector<uint32_t> freeSlots;
    std::vector<Due> batch;  // due in the current Step, in firing order
    double minDue = NEVER;   // no step is due before this (it may be early after a cancel)
    double now = 0;
    bool begun = false;       // BeginStep ran for the step now running
    uint64_t stepMarker = 1;  // steps added from here on wait for the next Step
    uint64_t seenCallsRun = 0;
    uint64_t nextOrder = 1;  // never reset, so a step from before a Clear can never match
    size_t alive = 0;
};
State st;

bool Valid(const Due& d) {
    return d.slot < st.pool.size() && st.pool[d.slot].alive && st.pool[d.slot].order == d.order;
}

void SetDue(uint32_t slot, double due) {
    st.dues[slot] = due;
    st.minDue = std::min(st.minDue, due);
}

void Release(uint32_t slot) {
    Entry& e = st.pool[slot];
    e.alive = false;
    e.f = nullptr;  // a running callback was moved out before it ran, so this never frees it
    e.owner = nullptr;
    st.dues[slot] = NEVER;
    st.freeSlots.push_back(slot);
    --st.alive;
}

double Sanitize(double seconds, const char* what) {
    if (std::isnan(seconds)) {
        Log(std::string("Scheduler: ") + what + " is not a number, taken as 0");
        return 0;
    }
    return std::max(0.0, seconds);
}

void Add(Component* owner, const std::string& name, double seconds, bool repeat, double rate, std::function<void()> f,
         bool seen = true) {
    if (!f) {
        Log("Scheduler: timed step \"" + name + "\" has no call");
        return;
    }
    uint32_t slot;
    if (!st.freeSlots.empty()) {
        slot = st.freeSlots.back();
        st.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(st.pool.size());
        st.pool.emplace_back();
        st.dues.push_back(NEVER);
    }
    Entry& e = st.pool[slot];
    e.owner = owner;
    e.name = name;
    e.f = std::move(f);
    e.firstDue = st.now + seconds;
    e.rate = rate;
    e.fires = 0;
    e.order = st.nextOrder++;
    e.repeat = repeat;
    e.alive = true;
    e.seen = seen;
    ++st.alive;
    SetDue(slot, e.firstDue);
}

template <class Match>
void CancelWhere(Match match) {
    for (uint32_t i = 0; i < st.pool.size(); ++i)
        if (st.pool[i].alive && match(st.pool[i])) Release(i);
}

template <class Match>
bool AnyWhere(Match match) {
    for (const Entry& e : st.pool)
        if (e.alive && match(e)) return true;
    return false;
}

}  // namespace

void Scheduler::After(Component* owner, const std::string& name, double seconds, std::function<void()> f) {
    Add(owner, name, Sanitize(seconds, "a wait"), false, 0, std::move(f));
}

void Scheduler::Repeat(Component* owner, const std::string& name, double firstDelay, double rate,
                       std::function<void()> f, Effect effect) {
    rate = Sanitize(rate, "a repeat rate");
    // A repeat fires at most once a step, so a rate of 0 means every step.
    if (rate <= 0) LogOnce("Scheduler: repeat \"" + name + "\" has no rate; it runs every step");
    Add(owner, name, Sanitize(firstDelay, "a first delay"), true, rate, std::move(f), effect == Effect::Seen);
}

void Scheduler::Restart(Component* owner, const std::string& name, double seconds, std::function<void()> f) {
    CancelAll(owner);
    After(owner, name, seconds, std::move(f));
}

void Scheduler::Cancel(Component* owner, const std::string& name) {
    CancelWhere([&](const Entry& e) { return e.owner == owner && e.name == name; });
}

void Scheduler::CancelAll(Component* owner) {
    CancelWhere([owner](const Entry& e) { return e.owner == owner; });
}

bool Scheduler::IsScheduled(const Component* owner, const std::string& name) {
    return AnyWhere([&](const Entry& e) { return e.owner == owner && e.name == name; });
}

bool Scheduler::HasAny(const Component* owner) {
    return AnyWhere([owner](const Entry& e) { return e.owner == owner; });
}

double Scheduler::NextDueIn() {
    double next = NEVER;
    for (double d : st.dues) next = std::min(next, d);
    if (next == NEVER) return -1;
    return std::max(0.0, next - st.now);
}

size_t Scheduler::Count() { return st.alive; }

double Scheduler::Now() { return st.now; }

void Scheduler::BeginStep(double now) {
    st.now = now;
    st.stepMarker = st.nextOrder;
    st.begun = true;
}

uint64_t Scheduler::SeenCallsRun() { return st.seenCallsRun; }

void Scheduler::Step(double now) {
    if (!st.begun) st.stepMarker = st.nextOrder;
    st.begun = false;
    st.now = now;
    const double limit = now + DUE_SLACK;
    if (limit < st.minDue) return;
    // Take the due steps first: whatever their callbacks add (a wait of 0 included) or re-arm
    // waits for the next Step.
    st.batch.clear();
    double nextMin = NEVER;
    for (uint32_t i = 0; i < st.dues.size(); ++i) {
        double d = st.dues[i];
        if (d <= limit && st.pool[i].order < st.stepMarker) st.batch.push_back({d, st.pool[i].order, i});
        else nextMin = std::min(nextMin, d);
    }
    st.minDue = nextMin;
    // A handful at most: insertion sort.
    for (size_t i = 1; i < st.batch.size(); ++i)
        for (size_t j = i; j > 0 && Before(st.batch[j], st.batch[j - 1]); --j) std::swap(st.batch[j], st.batch[j - 1]);
    // By index, copying the entry: a callback may Clear() and so empty the batch.
    for (size_t i = 0; i < st.batch.size(); ++i) {
        Due d = st.batch[i];
        if (!Valid(d)) continue;  // cancelled by an earlier callback of this step
        Entry& e = st.pool[d.slot];
        if (e.seen) ++st.seenCallsRun;
        std::function<void()> f = std::move(e.f);
        if (e.repeat) {
            // Re-armed before it runs, so its callback sees it scheduled and may cancel it.
            ++e.fires;
            SetDue(d.slot, e.firstDue + static_cast<double>(e.fires) * e.rate);
        } else {
            // A one-shot is gone before it runs: inside its callback it is no longer scheduled,
            // and restarting its own name schedules a fresh one.
            Release(d.slot);
        }
        f();
        if (Valid(d)) st.pool[d.slot].f = std::move(f);  // a repeat its callback did not cancel
    }
    st.batch.clear();
}

void Scheduler::Clear() {
    st.pool.clear();
    st.dues.clear();
    st.freeSlots.clear();
    st.batch.clear();
    st.minDue = NEVER;
    st.now = 0;
    st.alive = 0;
}

}  // namespace engine
