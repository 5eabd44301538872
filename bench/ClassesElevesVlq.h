#pragma once
// The classes and students that the million-membership product base of the
// base-loading benchmarks refers to: 40 classes, 2 000 students.
#include <string>

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/BaseXiVlq.h"
#include "platform/Texte.h"

namespace bench_vlq {

inline constexpr core::Cardinal kClassesMembres = 40;
inline constexpr core::Cardinal kElevesMembres = 2000;

inline void PreparerClassesEleves(model::queries::TBaseXiVlq& b) {
  namespace as = model::assessment;
  for (core::Cardinal i = 1; i <= kClassesMembres; ++i) {
    as::TypeClasse c;
    b.XiClasse()->InitialiserArticle(c);
    c.Ident = i;
    c.Nom = u"C" + platform::U16(std::to_string(i));
    b.XiClasse()->CreerArticle(c);
  }
  b.XiClasse()->SetCompteurIdent(kClassesMembres);
  for (core::Cardinal i = 1; i <= kElevesMembres; ++i) {
    as::TypeEleve e;
    b.XiEleve()->InitialiserArticle(e);
    e.Ident = i;
    e.Nom = u"Élève " + platform::U16(std::to_string(i));
    b.XiEleve()->CreerArticle(e);
  }
  b.XiEleve()->SetCompteurIdent(kElevesMembres);
}

}  // namespace bench_vlq
