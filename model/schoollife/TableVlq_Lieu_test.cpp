// The places table waits for its own work; students already point to it.
#include "model/schoollife/TableVlq_Lieu.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiTables_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "objectdb/BaseXi.h"

namespace model::schoollife {
namespace {

using model::assessment::TXiEleve;
using model::assessment::TypeEleve;

class TBaseLieux : public objectdb::TBaseXi {
 public:
  TBaseLieux() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Lieux = Ajouter(std::make_unique<TXiLieu>());
    Eleves = Ajouter(std::make_unique<TXiEleve>(nullptr, nullptr, nullptr, nullptr, Lieux, nullptr, nullptr, nullptr,
                                                nullptr, nullptr, nullptr));
  }
  TXiLieu* Lieux;
  TXiEleve* Eleves;
};

TEST(Lieux, ThePlacesTableIsProvisionalAndKeepsTheBirthPlacesOfStudents) {
  TBaseLieux base;
  EXPECT_EQ(objectdb::ListeTablesProvisoires(base), u"TXiLieu\n");
  const Cardinal lyon = model::assessment::essai::Creer(*base.Lieux, TypeLieu{0, 0, 0, u"69123", u"Lyon"});
  TypeEleve e;
  base.Eleves->InitialiserArticle(e);
  e.InfoNaissance.NumeroLieu = lyon + 1;
  e.Ident = base.Eleves->GetIdentValide();
  EXPECT_EQ(model::assessment::essai::Message([&] { base.Eleves->CreerCS(e); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiEleve : (null_ok) InfoNaissance.NumeroLieu -> TXiLieu");
  e.InfoNaissance.NumeroLieu = lyon;
  ASSERT_NE(base.Eleves->CreerCS(e), 0u);
  EXPECT_EQ(model::assessment::essai::Message([&] { base.Lieux->DetruireCS(lyon); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
}

}  // namespace
}  // namespace model::schoollife
