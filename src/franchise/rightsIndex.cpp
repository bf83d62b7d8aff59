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
    first_.clear();
    first_.reserve(franchise_.draftRights.size() * 2);
    for (size_t i = 0; i < franchise_.draftRights.size(); ++i) first_.emplace(franchise_.draftRights[i].playerKey, i);
    indexed_ = franchise_.draftRights.size();
    built_ = true;
}

const DraftRight* RightsIndexScope::First(uint64_t key) {
    // A list that changed length untold is indexed afresh rather than trusted.
    if (!built_ || indexed_ != franchise_.draftRights.size()) Rebuild();
    const auto it = first_.find(key);
    return it == first_.end() ? nullptr : &franchise_.draftRights[it->second];
}

void RightsIndexScope::Appended() {
    if (!built_) return;
    const auto& rights = franchise_.draftRights;
    if (indexed_ + 1 != rights.size()) {
        Rebuild();
        return;
    }
    first_.emplace(rights.back().playerKey, rights.size() - 1);
    indexed_ = rights.size();
}

void RightsIndexScope::Erased(size_t at) {
    if (!built_) return;
    const auto& rights = franchise_.draftRights;
    if (indexed_ != rights.size() + 1) {
        Rebuild();
        return;
    }
    indexed_ = rights.size();
    uint64_t gone = 0;
    bool found = false;
    for (auto it = first_.begin(); it != first_.end();) {
        if (it->second == at) {
            gone = it->first;
            found = true;
            it = first_.erase(it);
            continue;
        }
        if (it->second > at) --it->second;
        ++it;
    }
    if (!found) return;  // a later record of its key went: the first stays first
    // The erased record was its key's first: a later one of the key, if any, is now the first.
    for (size_t i = at; i < rights.size(); ++i)
        if (rights[i].playerKey == gone) {
            first_.emplace(gone, i);
            return;
        }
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
