// The bodies of the punishment sessions' fixture, compiled once per test
// binary.
#include "services/product/ImplServiceVlq_ProgrammationPunitionEssai_test.h"

#include "core/EssaiResultat_test.h"
#include "model/shared/TableQdr_Professeur.h"

namespace services::product::essai {

TEssaiSeances::TEssaiSeances() {
  PersisterTablesPunition(C);
  C.Creer<TServiceProgrammationPunition>();
  C.Creer<TServiceReportPunition>();
  Seances = mc::Acceder<mc::IServiceProgrammationPunition>(C.Liste);
  Reports = mc::Acceder<mc::IServiceReportPunition>(C.Liste);
  const Cardinal retenue = Ligne(C.Base->XiNaturePunition(), [](sl::TypeNaturePunition& n) {
    n.Libelle = u"Retenue";
    n.GenrePunition = sl::TypeGenrePunition::GP_Retenues;
  });
  C.Base->XiPunition()->SetAutoriserTousReferencementsNuls(true);
  Punition = Ligne(C.Base->XiPunition(), [&](sl::TypePunition& p) { p.NumeroNaturePunition = retenue; });
  Lieu = Ligne(C.Base->XiLieuDossier(), [](model::shared::TypeLieuDossier& l) { l.Nom = u"Permanence"; });
  Personnel = Ligne(C.Base->XiPersonnel(), [](model::shared::TypePersonnel& p) { p.Nom = u"DURAND"; });
  Professeur = Ligne(C.Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"PETIT"; });
}

TEssaiSeances::~TEssaiSeances() = default;

Cardinal TEssaiSeances::Seance() {
  Cardinal n = 0;
  EXPECT_TRUE(core::essai::SansErreur(Seances->Creer(Punition, n)));
  return n;
}

Cardinal TEssaiSeances::Report(core::TDateTime ADate) {
  Cardinal n = 0;
  EXPECT_TRUE(core::essai::SansErreur(Reports->Creer(ADate, n)));
  return n;
}

}  // namespace services::product::essai
