// The franchise records' special members, generated once here.
#include "franchise/franchise.h"

// Defines the defaulted construction, copying, moving, destruction and comparison of both records
// in one place, so that other sources only need their declarations.
SavedFranchise::SavedFranchise() = default;
SavedFranchise::SavedFranchise(const SavedFranchise&) = default;
SavedFranchise::SavedFranchise(SavedFranchise&&) noexcept = default;
SavedFranchise& SavedFranchise::operator=(const SavedFranchise&) = default;
SavedFranchise& SavedFranchise::operator=(SavedFranchise&&) noexcept = default;
SavedFranchise::~SavedFranchise() = default;
bool SavedFranchise::operator==(const SavedFranchise&) const = default;

Franchise::Franchise() = default;
Franchise::Franchise(const Franchise&) = default;
Franchise::Franchise(Franchise&&) noexcept = default;
Franchise& Franchise::operator=(const Franchise&) = default;
Franchise& Franchise::operator=(Franchise&&) noexcept = default;
Franchise::~Franchise() = default;

// Compares only the SavedFranchise part, so two franchises differing just in members that
// Franchise itself adds are equal. The qualified name selects the base comparison.
bool Franchise::operator==(const Franchise& other) const { return SavedFranchise::operator==(other); }
