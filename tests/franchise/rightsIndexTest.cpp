// The rights index answers as a walk of the rights list does, whatever the
// primitives did to the list meanwhile.
#include <gtest/gtest.h>

#include "franchise/franchise.h"
#include "franchise/rightsIndex.h"
#include "franchise/rosterMoves.h"

namespace {

const DraftRight* Walk(const Franchise& f, uint64_t key) {
    for (const DraftRight& r : f.draftRights)
        if (r.playerKey == key) return &r;
    return nullptr;
}

void ExpectAgrees(const Franchise& f, const std::string& after) {
    for (uint64_t key = 0; key < 10; ++key) {
        ASSERT_EQ(FirstRightOf(f, key), Walk(f, key)) << "key " << key << " after " << after;
        ASSERT_EQ(FirstRightAt(f, key), Walk(f, key) ? static_cast<size_t>(Walk(f, key) - f.draftRights.data())
                                                     : f.draftRights.size());
    }
}

}  // namespace

TEST(RightsIndex, FollowsGrantsErasuresAndDuplicates) {
    Franchise f;
    // Key 0 too, which the index keeps aside from its table.
    f.draftRights = {{1, "a", 2030, 1, 1}, {0, "z", 0, 0, 0}, {2, "b", 0, 0, 0}, {1, "c", 0, 0, 0}, {3, "d", 0, 0, 0}};
    const RightsIndexScope scope(f);
    ASSERT_TRUE(RightsIndexed(f));
    ExpectAgrees(f, "the start");
    uint32_t x = 12345;
    auto next = [&](uint32_t n) {
        x = x * 1664525u + 1013904223u;
        return (x >> 8) % n;
    };
    for (int step = 0; step < 400; ++step) {
        const uint32_t op = next(3);
        std::string what;
        if (op == 0) {
            const uint64_t key = next(9) + 1;
            TransferRights(f, key, "club" + std::to_string(next(5)));
            what = "a grant of " + std::to_string(key);
        } else if (op == 1 && !f.draftRights.empty()) {
            // An erasure of any record: a key's first, a later duplicate, the last.
            const size_t at = next(static_cast<uint32_t>(f.draftRights.size()));
            f.draftRights.erase(f.draftRights.begin() + static_cast<std::ptrdiff_t>(at));
            NoteRightErased(f, at);
            what = "an erasure at " + std::to_string(at);
        } else {
            // A duplicate record, as a loaded save may hold, of key 0 too.
            f.draftRights.push_back({next(10), "dup", 0, 0, 0});
            NoteRightAppended(f);
            what = "a duplicate";
        }
        ExpectAgrees(f, what);
    }
}

TEST(RightsIndex, UntoldChangesAndOtherFranchisesStillAnswerRight) {
    Franchise f;
    f.draftRights = {{1, "a", 0, 0, 0}};
    Franchise g;
    g.draftRights = {{1, "z", 0, 0, 0}};
    {
        const RightsIndexScope outer(f);
        EXPECT_FALSE(RightsIndexed(g));
        EXPECT_EQ(FirstRightOf(g, 1)->holder, "z");
        // A record appended behind the index's back is still found.
        f.draftRights.push_back({2, "b", 0, 0, 0});
        ExpectAgrees(f, "an untold append");
        {
            // An inner scope of another franchise: grants to the outer one still keep its index.
            const RightsIndexScope inner(g);
            TransferRights(f, 3, "c");
            f.draftRights.erase(f.draftRights.begin());
            NoteRightErased(f, 0);
            TransferRights(g, 4, "y");
            ExpectAgrees(g, "a grant inside the inner scope");
        }
        ExpectAgrees(f, "the inner scope");
        EXPECT_EQ(FirstRightOf(f, 3)->holder, "c");
        EXPECT_EQ(FirstRightOf(f, 1), nullptr);
    }
    EXPECT_FALSE(RightsIndexed(f));
    ExpectAgrees(f, "the scope's end");
}
