// The rights index of roster repair and the look-up that prefers it.
#include "franchise/rightsIndex.h"

#include "franchise/franchise.h"

namespace {

// One repair runs on one thread; a scope on another thread never sees this one.
thread_local RightsIndexScope* active = nullptr;

const DraftRight* WalkFirst(const Franchise& franchise, uint64_t key) {
    for (const DraftRight& right : franchise.draftRights)
        if (right.playerKey == key) return &right;
    return nullptr;
}

}  // namespace

// The index is taken at the first question: a legal world's repair may ask none.
RightsIndexScope::RightsIndexScope(const Franchise& franchise) : franchise_(franchise), outer_(active) {
    active = this;
}

RightsIndexScope::~RightsIndexScope() { active = outer_; }

void RightsIndexScope::Rebuild() {
    const auto& rights = franchise_.draftRights;
    first_.Reserve(rights.size());
    zeroFirst_ = KeySlots::kNone;
    for (size_t i = 0; i < rights.size(); ++i) Index(rights[i].playerKey, i);
    indexed_ = rights.size();
    built_ = true;
}

void RightsIndexScope::Index(uint64_t key, size_t at) {
    // The first record of a key stays its first.
    if (key != 0)
        first_.FindOrAdd(key, static_cast<uint32_t>(at));
    else if (zeroFirst_ == KeySlots::kNone)
        zeroFirst_ = at;
}

const DraftRight* RightsIndexScope::First(uint64_t key) {
    // A list that changed length untold is indexed afresh rather than trusted.
    if (!built_ || indexed_ != franchise_.draftRights.size()) Rebuild();
    const size_t at = key != 0 ? first_.Find(key) : zeroFirst_;
    return at == KeySlots::kNone ? nullptr : &franchise_.draftRights[at];
}

void RightsIndexScope::Appended() {
    if (!built_) return;
    const auto& rights = franchise_.draftRights;
    if (indexed_ + 1 != rights.size()) {
        Rebuild();
        return;
    }
    Index(rights.back().playerKey, rights.size() - 1);
    indexed_ = rights.size();
}

void RightsIndexScope::Erased(size_t) {
    // Every later record moves up one place: taking the index afresh costs
    // what renumbering it would, and a key's next record becomes its first.
    if (built_) Rebuild();
}

namespace {

RightsIndexScope* ScopeOf(const Franchise& franchise) {
    for (RightsIndexScope* scope = active; scope != nullptr; scope = scope->Outer())
        if (scope->Covers(franchise)) return scope;
    return nullptr;
}

}  // namespace

const DraftRight* FirstRightOf(const Franchise& franchise, uint64_t key) {
    if (RightsIndexScope* scope = ScopeOf(franchise)) return scope->First(key);
    return WalkFirst(franchise, key);
}

size_t FirstRightAt(const Franchise& franchise, uint64_t key) {
    const DraftRight* right = FirstRightOf(franchise, key);
    return right == nullptr ? franchise.draftRights.size()
                            : static_cast<size_t>(right - franchise.draftRights.data());
}

bool RightsIndexed(const Franchise& franchise) { return ScopeOf(franchise) != nullptr; }

void NoteRightAppended(const Franchise& franchise) {
    // Every scope of the franchise, an outer one too, must stay right.
    for (RightsIndexScope* scope = active; scope != nullptr; scope = scope->Outer())
        if (scope->Covers(franchise)) scope->Appended();
}

void NoteRightErased(const Franchise& franchise, size_t at) {
    for (RightsIndexScope* scope = active; scope != nullptr; scope = scope->Outer())
        if (scope->Covers(franchise)) scope->Erased(at);
}
