#include "engine/Scheduler.h"

#include <algorithm>
#include <cmath>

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
    uint64_t order = 0;  // insertion number; also tells a heap node of this entry from a stale one
    bool repeat = false;
    bool alive = false;
};

// A pending due time. Cancelling leaves the node in the heap; it is skipped when it surfaces.
struct Node {
    double due;
    uint64_t order;
    uint32_t slot;
};

// Min-heap on (due, order): earlier first, then the one added first.
bool Later(const Node& a, const Node& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }

struct State {
    std::vector<Entry> pool;
    std::vector<uint32_t> freeSlots;
    std::vector<Node> heap;
    std::vector<Node> batch;  // the steps firing in the current Step, in order
    double now = 0;
    uint64_t nextOrder = 1;  // never reset, so a node from before a Clear can never match
    size_t alive = 0;
};
State st;

bool Valid(const Node& n) {
    return n.slot < st.pool.size() && st.pool[n.slot].alive && st.pool[n.slot].order == n.order;
}

void Push(Node n) {
    st.heap.push_back(n);
    std::push_heap(st.heap.begin(), st.heap.end(), Later);
}

Node Pop() {
    std::pop_heap(st.heap.begin(), st.heap.end(), Later);
    Node n = st.heap.back();
    st.heap.pop_back();
    return n;
}

// Many cancelled long waits would pile up in the heap; rebuild it once they outnumber the live ones.
void CompactIfStale() {
    if (st.heap.size() < 64 || st.heap.size() < 2 * st.alive) return;
    std::erase_if(st.heap, [](const Node& n) { return !Valid(n); });
    std::make_heap(st.heap.begin(), st.heap.end(), Later);
}

void Release(uint32_t slot) {
    Entry& e = st.pool[slot];
    e.alive = false;
    e.f = nullptr;  // a running callback was moved out before it ran, so this never frees it
    e.owner = nullptr;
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

void Add(Component* owner, const std::string& name, double seconds, bool repeat, double rate,
         std::function<void()> f) {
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
    ++st.alive;
    Push({e.firstDue, e.order, slot});
}

template <class Match>
void CancelWhere(Match match) {
    bool any = false;
    for (uint32_t i = 0; i < st.pool.size(); ++i) {
        if (st.pool[i].alive && match(st.pool[i])) {
            Release(i);
            any = true;
        }
    }
    if (any) CompactIfStale();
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
                       std::function<void()> f) {
    rate = Sanitize(rate, "a repeat rate");
    // A repeat fires at most once a step, so a rate of 0 means every step.
    if (rate <= 0) LogOnce("Scheduler: repeat \"" + name + "\" has no rate; it runs every step");
    Add(owner, name, Sanitize(firstDelay, "a first delay"), true, rate, std::move(f));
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
    while (!st.heap.empty() && !Valid(st.heap.front())) Pop();
    if (st.heap.empty()) return -1;
    return std::max(0.0, st.heap.front().due - st.now);
}

size_t Scheduler::Count() { return st.alive; }

double Scheduler::Now() { return st.now; }

void Scheduler::Step(double now) {
    st.now = now;
    // Take the due steps first: whatever their callbacks add (a wait of 0 included) or re-arm
    // lands in the heap and waits for the next step.
    st.batch.clear();
    while (!st.heap.empty() && st.heap.front().due <= now + DUE_SLACK) {
        Node n = Pop();
        if (Valid(n)) st.batch.push_back(n);
    }
    // By index, copying the node: a callback may Clear() and so empty the batch.
    for (size_t i = 0; i < st.batch.size(); ++i) {
        Node n = st.batch[i];
        if (!Valid(n)) continue;  // cancelled by an earlier callback of this step
        Entry& e = st.pool[n.slot];
        std::function<void()> f = std::move(e.f);
        bool repeat = e.repeat;
        // A one-shot is gone before it runs: inside its callback it is no longer scheduled, and
        // restarting its own name schedules a fresh one.
        if (!repeat) Release(n.slot);
        f();
        if (repeat && Valid(n)) {  // not cancelled by its own callback
            Entry& r = st.pool[n.slot];
            r.f = std::move(f);
            ++r.fires;
            Push({r.firstDue + static_cast<double>(r.fires) * r.rate, r.order, n.slot});
        }
    }
    st.batch.clear();
}

void Scheduler::Clear() {
    st.pool.clear();
    st.freeSlots.clear();
    st.heap.clear();
    st.batch.clear();
    st.now = 0;
    st.alive = 0;
}

}  // namespace engine
