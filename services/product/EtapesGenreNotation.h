#pragma once
// A class's change of grading kind carried through its assignments,
// students, groups and period links by the class business object, on the
// base the class service works on.

namespace services::product {

void InstallerEtapesGenreNotationVlq();

}  // namespace services::product
