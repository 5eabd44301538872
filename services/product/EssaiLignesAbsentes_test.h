#pragma once
// The records naming a missing row that a school-life element's creation
// refuses before anything is written: a missing reason, no student, a
// missing student, a missing teacher.
#include <gtest/gtest.h>

#include <array>

#include "core/Types.h"

namespace services::product::essai {

struct TCasLigneAbsente {
  const char* Nom;
  core::Cardinal Eleve, Motif, Professeur;
};

// AEleve and AMotif name existing rows; ACreer(c, n) creates the element
// the case describes, and must raise E, leaving n at 0.
template <class E, class F>
void VerifierRefusLignesAbsentes(core::Cardinal AEleve, core::Cardinal AMotif, F ACreer) {
  const std::array<TCasLigneAbsente, 4> cas = {{{"missing reason", AEleve, AMotif + 5, 0},
                                                {"no student", 0, AMotif, 0},
                                                {"missing student", AEleve + 9, 0, 0},
                                                {"missing teacher", AEleve, 0, 77}}};
  for (const TCasLigneAbsente& c : cas) {
    core::Cardinal n = 0;
    EXPECT_THROW(ACreer(c, n), E) << c.Nom;
    EXPECT_EQ(n, 0u) << c.Nom;
  }
}

}  // namespace services::product::essai
